#pragma once
// The battle-mode page, the lobby's battle tab: custom rooms (a new room on a chosen map
// with an optional password, the server's room list, joining a listed room or one by its
// number), matchmaking by mode and map, and the two training battles.
#include <cstddef>
#include <cstdint>

#include "config/MapLoadConfig.h"
#include "engine/Object.h"
#include "net/EErrorCode.h"
#include "ui/BaseWindow.h"

namespace engine::ui {
class InputField;
class Toggle;
}  // namespace engine::ui

namespace Vantrel::View {

class BattleWindow : public BaseWindow {
public:
    BattleWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override;

    // The room rows, drawn again from the battle controller's room list with the next frame,
    // once however many lists arrive.
    void UpdateRoomList();
    void Redraw(unsigned parts) override;
    static constexpr unsigned kRoomRows = 1;
    // The rooms the list shows, in the server's order; a longer list is cut there, as no
    // player pages through more.
    static constexpr std::size_t kShownRooms = 100;

    int mMapId = 0;
    std::uint32_t mRoomID = 0;
    engine::Ref<engine::GameObject> mCurRoomItem;
    EBattleMatchType mMatchType = EBattleMatchType::EBMT_Normal;

private:
    using EErrorCode = Wuxo::Zorv::GameData::EErrorCode;

    void DrawRoomList();
    void OnCustomChange();
    void RefreshCustomMaps();
    void OnJoinToggle();
    void OnRoomSelect(engine::ui::Toggle* toggle);
    void OnJoin();
    void OnPasswordJoin();
    void OnSearch();
    void OnSearchJoin();
    void OnCreate();
    void OnMatchMode(engine::ui::Toggle* toggle);
    void OnTrainingChange();
    void ShowError(EErrorCode code);

    engine::Ref<engine::ui::Toggle> mCustom, mTraining, mJoinToggle;
    engine::Ref<engine::GameObject> mCustomMapGrid, mRoomGrid, mMatchMapGrid;
    engine::Ref<engine::ui::InputField> mCreatePassword, mPromptPassword, mSearchRoomId, mSearchPassword;
    engine::Ref<engine::GameObject> mJoinButton, mPasswordPrompt, mSearchPanel;
    engine::Ref<engine::ui::Toggle> mModeNormal, mModeAi, mModeRank;
    engine::Ref<engine::GameObject> mTrainingMap1, mTrainingMap2;
    bool mTrainingHooked = false;
};

}  // namespace Vantrel::View
