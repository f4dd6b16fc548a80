#pragma once
// The altar panel: when the local hero, carrying an absorbed monster, walks into one of its
// own side's altars, it shows the monster the altar sends now and the hero's one or two
// absorbed monsters; a tap reports the chosen monster to the server for this altar. The
// joystick is unusable while it is open; it closes 1.5 s after the choice, on its close
// button, when the hero dies or is sent home, or when the hero leaves the altar.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class ButtonOnPress;
namespace engine::ui {
class Sprite;
}
namespace Vantrel::GameEntity {
class Ientity;
class Iplayer;
}  // namespace Vantrel::GameEntity

class UIAltarSelect : public engine::Behaviour {
    ENGINE_COMPONENT(UIAltarSelect)
public:
    enum AltarSelectBtn { SelectFirst = 0, SelectSecond = 1 };
    static constexpr const char* path = "effect/ui_effect/Selectportrait";
    static constexpr const char* Curtpath = "effect/ui_effect/nowselection";

    UIAltarSelect() = default;
    UIAltarSelect(const UIAltarSelect&) : engine::Behaviour() {}

    // The open panel, none when closed.
    static inline engine::Ref<UIAltarSelect> Instance;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnTriggerAltar(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);
    void ShowAltarSelectPic();
    void OnSoldierSelectFunc(int ie, bool presses);
    void OnUiCloseFunc(int ie, bool presses);
    void ReMoveCurrGameObj(std::shared_ptr<Vantrel::GameEntity::Iplayer> player);
    void RemoveAltar();
    void Destoys();

    std::weak_ptr<Vantrel::GameEntity::Ientity> TrAltar;
    std::vector<engine::Ref<ButtonOnPress>> SoldierSelectBtn;
    std::vector<engine::Ref<engine::ui::Sprite>> AltarHeadPhoto;
    int cuttSolt = 0;
    bool mStartEffect = false, mSetupEffect = false;
    float mEffectTime = 0;

private:
    bool listening_ = false;
};
