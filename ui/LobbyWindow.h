#pragma once
// The lobby shell as far as the player needs it on arrival: the account's nickname, level,
// gold and diamonds, refreshed while the window is shown.
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class Label;
}

namespace Vantrel::View {

class LobbyWindow : public BaseWindow {
public:
    LobbyWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override {}

    void Refresh();

    engine::Ref<engine::ui::Label> mNickName, mLevel, mGold, mDiamond;
};

}  // namespace Vantrel::View
