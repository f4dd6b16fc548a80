/*
 * Resolves two label references against its own transform and publishes itself through a static
 * reference while it lives.
 */
#pragma once
// Holder of the account link's lobby parts: the labels of the account's gold and diamonds.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/Label.h"

class UIGameLobbyManager : public engine::Behaviour {
    ENGINE_COMPONENT(UIGameLobbyManager)
public:
    UIGameLobbyManager() = default;
    UIGameLobbyManager(const UIGameLobbyManager&) = default;

    static UIGameLobbyManager* Instance() { return instance_.get(); }

    engine::ui::ChildRef<engine::ui::Label> LBL_GOLD;
    engine::ui::ChildRef<engine::ui::Label> LBL_DIAMOND;

    engine::ui::Label* GoldLabel() const { return LBL_GOLD.Get(transform()); }
    engine::ui::Label* DiamondLabel() const { return LBL_DIAMOND.Get(transform()); }

    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        // Clears the reference only when it still names this object: if a second holder has run
        // Awake since, destroying the first leaves the newer one registered.
        if (instance_.get() == this) instance_.reset();
    }

private:
    static inline engine::Ref<UIGameLobbyManager> instance_;
};
