#pragma once
// The soul choice: when the local hero asks to absorb a monster while its soul slots are
// full, this window shows the target and the souls held; tapping a soul asks the server to
// absorb the target in its place. The joystick is unusable while it is open.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Sprite;
}

namespace Vantrel::View {

class SoleSoldierWindow : public BaseWindow {
public:
    enum AltarSelectBtn { SelectFirst = 0, SelectSecond = 1 };

    SoleSoldierWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override { ShowAltarSelectPic(); }
    void OnDisable() override {}

    void ShowAltarSelectPic();
    void OnSoldierSelectFunc(engine::GameObject* go);
    void OnUiCloseFunc(engine::GameObject* go);
    void ResetAbsHead(int newMonsterID1, int newMonsterID2);
    void ResetLockHead(std::string head);
    void DestroySole();

    std::vector<engine::Ref<engine::GameObject>> SoldierSelectBtn;
    std::vector<engine::Ref<engine::ui::Sprite>> AltarHeadPhoto;
};

}  // namespace Vantrel::View
