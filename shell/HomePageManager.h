#pragma once
// Holder of the account link's home page parts: the currency shop panel and the
// notification. It sits on the page's root object; its references are paths from there.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ChildRef.h"
#include "engine/ui/Label.h"
#include "ui/ObjectRef.h"

class HomePageManager : public engine::Behaviour {
    ENGINE_COMPONENT(HomePageManager)
public:
    HomePageManager() = default;
    HomePageManager(const HomePageManager&) = default;

    static HomePageManager* Instance() { return instance_.get(); }

    Vantrel::View::ObjectRef GO_SHOP;
    // The notification; the label of its first child shows the text.
    Vantrel::View::ObjectRef GO_NOTIFICATION;
    engine::ui::ChildRef<engine::ui::Label> LBL_NOTIFICATION;  // kept for the layout; no code uses it

    engine::GameObject* Shop() const;
    engine::GameObject* Notification() const;
    engine::ui::Label* NotificationLabel() const;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<HomePageManager> instance_;
};
