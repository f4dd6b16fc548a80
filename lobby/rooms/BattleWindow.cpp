/*
 * Runs the battle page's three areas: custom rooms, matchmaking and training. Toggles rebuild the
 * map grids from MapLoadConfig; a click on a custom map only remembers it, while a click on a
 * match map asks for a match at once. Requests go out through BattleCtrl, and its room list comes
 * back as an event that merely marks the rows dirty until Redraw rebuilds them. mRoomID and
 * mCurRoomItem describe the selected row and are cleared whenever the rows are rebuilt, so joining
 * a listed room relies on a selection made since then.
 */
#include "lobby/rooms/BattleWindow.h"

#include <string>

#include "GCToCS.pb.h"
#include "battle/MsgInfoManager.h"
#include "core/AppShell.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/rooms/BattleCtrl.h"
#include "tutorial/guide/UIGuideCtrl.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::BattleCtrl;
using GameDefine::GameConstDefine;
using GuideType = GCToCS::AskCSCreateGuideBattle;

namespace {
constexpr int kNoMapChosen = 40051;

void ClearInput(engine::ui::InputField* input) {
    if (input) input->setValue("");
}
// A field that was not found reads as empty text, so callers need no check of their own.
std::string InputText(const engine::Ref<engine::ui::InputField>& input) { return input ? input->value() : ""; }
}  // namespace

BattleWindow::BattleWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadGameBattleUI;
    mResident = true;
}

void BattleWindow::Init() {
    // BattleCtrl::Enter and Exit reach the page through the first two events, and leaving the
    // lobby hides it as well. Realse has to name the same three pairs of event and method to undo
    // this.
    EventCenter::AddListener(EGameEvent::eGameEvent_BattleEnter, Callback<>(this, &BattleWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_BattleExit, Callback<>(this, &BattleWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &BattleWindow::Hide));
}

void BattleWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BattleEnter, Callback<>(this, &BattleWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BattleExit, Callback<>(this, &BattleWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &BattleWindow::Hide));
}

void BattleWindow::InitWidget() {
    engine::Transform* root = GetRoot();
    mCustom = W::Get<engine::ui::Toggle>(root, "ModeSelect/Custom");
    mTraining = W::Get<engine::ui::Toggle>(root, "ModeSelect/Training");
    mCustomMapGrid = Child("CustomInterface/CreateBattles/Mapselect/Grid");
    mCreatePassword = W::Get<engine::ui::InputField>(root, "CustomInterface/CreateBattles/Password");
    mJoinToggle = W::Get<engine::ui::Toggle>(root, "CustomInterface/JoinBtn");
    mRoomGrid = Child("CustomInterface/JoinBattles/RoomList/Grid");
    mJoinButton = Child("CustomInterface/JoinBattles/Button/Join");
    mPasswordPrompt = Child("CustomInterface/JoinBattles/PasswordInput");
    mPromptPassword = W::Get<engine::ui::InputField>(root, "CustomInterface/JoinBattles/PasswordInput/Password");
    mSearchPanel = Child("CustomInterface/JoinBattles/SearchInterface");
    mSearchRoomId = W::Get<engine::ui::InputField>(root, "CustomInterface/JoinBattles/SearchInterface/RoomID");
    mSearchPassword = W::Get<engine::ui::InputField>(root, "CustomInterface/JoinBattles/SearchInterface/Password");
    mModeNormal = W::Get<engine::ui::Toggle>(root, "MatchInterface/BattleMode/Normal");
    mModeAi = W::Get<engine::ui::Toggle>(root, "MatchInterface/BattleMode/AI");
    mModeRank = W::Get<engine::ui::Toggle>(root, "MatchInterface/BattleMode/RankUp");
    mMatchMapGrid = Child("MatchInterface/MapSelect/Grid");
    mTrainingMap1 = Child("TrainingInterface/MapSelect/Grid/1001");
    mTrainingMap2 = Child("TrainingInterface/MapSelect/Grid/1002");

    // The handlers capture this and are attached once per InitWidget. The two training maps are
    // the exception: they get theirs in OnTrainingChange, when training is first switched on.
    if (mCustom) mCustom->onChange.Add([this](engine::ui::Toggle*) { OnCustomChange(); });
    if (mTraining) mTraining->onChange.Add([this](engine::ui::Toggle*) { OnTrainingChange(); });
    if (mJoinToggle) mJoinToggle->onChange.Add([this](engine::ui::Toggle*) { OnJoinToggle(); });
    W::OnClick(Child("CustomInterface/CreateBattles/CreateButton"), [this] { OnCreate(); });
    W::OnClick(mJoinButton.get(), [this] { OnJoin(); });
    W::OnClick(Child("CustomInterface/JoinBattles/Button/Refresh"), [] { BattleCtrl::Instance().AskRoomList(); });
    W::OnClick(Child("CustomInterface/JoinBattles/Button/Search"), [this] { OnSearch(); });
    W::OnClick(Child("CustomInterface/JoinBattles/PasswordInput/Join"), [this] { OnPasswordJoin(); });
    W::OnClick(Child("CustomInterface/JoinBattles/PasswordInput/Back"),
               [this] { W::SetActive(mPasswordPrompt.get(), false); });
    W::OnClick(Child("CustomInterface/JoinBattles/SearchInterface/Join"), [this] { OnSearchJoin(); });
    W::OnClick(Child("CustomInterface/JoinBattles/SearchInterface/Back"),
               [this] { W::SetActive(mSearchPanel.get(), false); });
    for (auto* mode : {mModeNormal.get(), mModeAi.get(), mModeRank.get()})
        if (mode) mode->onChange.Add([this](engine::ui::Toggle* t) { OnMatchMode(t); });

    auto& guide = Ctrl::UIGuideCtrl::Instance();
    guide.AddUiGuideEventBtn(Child("ModeSelect/Training"));
    guide.AddUiGuideEventBtn(mTrainingMap1.get());
    // New widgets start without a selection. Room 0 makes OnJoin return at once, and the Join
    // button stays disabled until OnRoomSelect enables it. Clearing mTrainingHooked lets
    // OnTrainingChange attach its handlers to the training maps just looked up.
    mRoomID = 0;
    mMatchType = EBattleMatchType::EBMT_Normal;
    mTrainingHooked = false;
    W::SetButtonEnabled(mJoinButton.get(), false);
}

void BattleWindow::RealseWidget() {
    // The selected row and the hooked flag both describe the widgets being released, so neither
    // may outlive them.
    mCurRoomItem.reset();
    mTrainingHooked = false;
}

void BattleWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_BattleUpdateRoomList, Callback<>(this, &BattleWindow::UpdateRoomList));
    EventCenter::AddListener(EGameEvent::eGameEvent_AskFriendEorr, Callback<EErrorCode>(this, &BattleWindow::ShowError));
    EventCenter::AddListener(EGameEvent::eGameEvent_AskAddInBattle, Callback<EErrorCode>(this, &BattleWindow::ShowError));
}

void BattleWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_BattleUpdateRoomList,
                                Callback<>(this, &BattleWindow::UpdateRoomList));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AskFriendEorr, Callback<EErrorCode>(this, &BattleWindow::ShowError));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AskAddInBattle,
                                Callback<EErrorCode>(this, &BattleWindow::ShowError));
}

void BattleWindow::OnDisable() {
    // Hiding the page forgets the chosen map. If the custom toggle is on, RefreshCustomMaps also
    // rebuilds the grid and empties the create password. Both pop-up panels are closed so that
    // they are not still open when the page is shown again.
    mMapId = 0;
    RefreshCustomMaps();
    W::SetActive(mSearchPanel.get(), false);
    W::SetActive(mPasswordPrompt.get(), false);
}

// Serves both the friend error and the join error event; the code's own number doubles as the
// message number.
void BattleWindow::ShowError(EErrorCode code) { MsgInfoManager::Instance().ShowMsg(static_cast<int>(code)); }

// ---------------------------------------------------------------- custom rooms

void BattleWindow::OnCustomChange() { RefreshCustomMaps(); }

void BattleWindow::RefreshCustomMaps() {
    engine::GameObject* grid = mCustomMapGrid.get();
    // The grid is rebuilt only while the custom toggle is on. When it is switched off, the items,
    // mMapId and the typed password stay as they are and the grid is just laid out again.
    if (mCustom && mCustom->value() && grid) {
        LoadUiResource::ClearAllChild(grid->transform());
        for (const MapInfo* map : MapLoadConfig::Instance().GetMapList(EBattleMatchType::EBMT_None)) {
            if (map->mIsTrain) continue;
            engine::GameObject* item =
                LoadUiResource::AddChildObject(grid->transform(), GameConstDefine::LoadGameLobbyCustomMapItem);
            if (!item) continue;
            // The item's name carries the map number to the click: a map with mId 1002 is named
            // "1002", and the handler parses that back into mMapId. A name that does not parse
            // gives 0, which OnCreate takes as no map chosen.
            item->setName(std::to_string(map->mId));
            W::SetSprite(W::Find(item, "tSprite"), map->mShowPic);
            engine::Ref<engine::GameObject> self(item);
            W::OnClick(item, [this, self] {
                if (engine::GameObject* go = self.get()) mMapId = engine::text::ParseInt32(go->name()).value_or(0);
            });
        }
        // The items have just been replaced, so a map picked from the old ones must not stay
        // chosen; otherwise OnCreate would accept it although nothing is picked in the new grid.
        mMapId = 0;
        ClearInput(mCreatePassword.get());
    }
    W::Reposition(grid);
}

void BattleWindow::OnCreate() {
    // Checked before BattleCtrl is called, so a press without a map does not take the create-room
    // guard.
    if (mMapId <= 0) {
        MsgInfoManager::Instance().ShowMsg(kNoMapChosen);
        return;
    }
    BattleCtrl::Instance().CreateRoom(mMapId, InputText(mCreatePassword));
}

void BattleWindow::OnJoinToggle() {
    // The toggle's value is not looked at: a change in either direction empties the create
    // password and asks for a new list.
    ClearInput(mCreatePassword.get());
    BattleCtrl::Instance().AskRoomList();
}

// AskAddRoom broadcasts the same event for an empty number or 0, so the rows may be redrawn, and
// the selection dropped, without a new list having arrived.
void BattleWindow::UpdateRoomList() { MarkDirty(kRoomRows); }

void BattleWindow::Redraw(unsigned parts) {
    if (parts & kRoomRows) DrawRoomList();
}

void BattleWindow::DrawRoomList() {
    engine::GameObject* grid = mRoomGrid.get();
    if (!grid) return;
    LoadUiResource::ClearAllChild(grid->transform());
    // The selected row was among the children just cleared. The reference, the number and the
    // button are reset together so that Join cannot act on a row that is gone.
    mCurRoomItem.reset();
    mRoomID = 0;
    W::SetButtonEnabled(mJoinButton.get(), false);

    engine::ui::Toggle* first = nullptr;
    std::size_t shown = 0;
    const auto& rooms = BattleCtrl::Instance().GetRoomList();
    if (rooms.Count() > kShownRooms)
        engine::Log::Warning("the room list holds " + std::to_string(rooms.Count()) + " rooms; the first " +
                             std::to_string(kShownRooms) + " are shown");
    for (auto [id, room] : rooms) {
        // The count is compared before it is raised: with 150 rooms, the values 0 to 99 pass and
        // the 101st room ends the loop. A row that could not be created still uses up one of the
        // places.
        if (shown++ == kShownRooms) break;
        engine::GameObject* row = LoadUiResource::AddChildObject(grid->transform(), GameConstDefine::LoadGameLobbyRoomItemUI);
        if (!row) continue;
        row->setName(std::to_string(room.mRoomId));
        W::SetText(W::Find(row, "RoomID"), std::to_string(room.mRoomId));
        auto* toggle = row->GetComponent<engine::ui::Toggle>();
        if (!first) first = toggle;
        const MapInfo* map = MapLoadConfig::Instance().GetMapInfo(room.mMapId);
        if (!map) {
            engine::Log::Warning("mapLoadConfig Not find");
            continue;
        }
        W::SetText(W::Find(row, "MapName"), map->mName);
        W::SetText(W::Find(row, "Creator"), room.mOwer);
        W::SetText(W::Find(row, "Status"), std::to_string(room.mCurNum) + "/" + std::to_string(room.mMaxNum));
        W::SetActive(W::Find(row, "Lock"), room.mIsPassWord);
        W::SetActive(W::Find(row, "Highlight"), false);
        if (toggle) toggle->onChange.Add([this](engine::ui::Toggle* t) { OnRoomSelect(t); });
    }
    if (first) first->setValue(true);
    W::Reposition(grid);
}

void BattleWindow::OnRoomSelect(engine::ui::Toggle* toggle) {
    // A row being switched off is ignored; only a ticked one becomes the selection.
    if (!toggle || !toggle->value()) return;
    // The old highlight goes off before the new one goes on, so choosing the same row again leaves
    // it lit.
    W::SetActive(W::Find(mCurRoomItem.get(), "Highlight"), false);
    engine::GameObject* row = toggle->gameObject();
    mCurRoomItem = row;
    W::SetActive(W::Find(row, "Highlight"), true);
    const auto* label = W::Get<engine::ui::Label>(row, "RoomID");
    // Reads back the number that DrawRoomList wrote into the label. A missing label or a text that
    // is no 32-bit number gives 0, which OnJoin treats as no selection.
    mRoomID = label ? engine::text::ParseUInt32(label->text()).value_or(0) : 0;
    W::SetButtonEnabled(mJoinButton.get(), true);
}

void BattleWindow::OnJoin() {
    if (!mCurRoomItem || mRoomID == 0) return;
    // Looked up anew because a reply may have replaced the list while the old rows still wait for
    // their redraw. A room no longer listed is handled like a locked one: the password prompt
    // opens with an empty field.
    const Ctrl::RoomItem* room = BattleCtrl::Instance().GetRoomInfo(mRoomID);
    if (!room || room->mIsPassWord) {
        W::SetActive(mPasswordPrompt.get(), true);
        ClearInput(mPromptPassword.get());
        return;
    }
    // Only a listed room without a password gets here. For room 57 the call is AskAddRoom("57",
    // "0"), so no prompt is needed.
    BattleCtrl::Instance().AskAddRoom(std::to_string(mRoomID), "0");
}

void BattleWindow::OnPasswordJoin() {
    // An empty password is left to AskAddRoom, which refuses it for a listed room that has one and
    // shows a message.
    BattleCtrl::Instance().AskAddRoom(std::to_string(mRoomID), InputText(mPromptPassword));
}

void BattleWindow::OnSearch() {
    W::SetActive(mSearchPanel.get(), true);
    ClearInput(mSearchRoomId.get());
    ClearInput(mSearchPassword.get());
}

void BattleWindow::OnSearchJoin() {
    // Both texts are handed on as typed and AskAddRoom sorts them out: "57" can be asked for, "0"
    // or nothing shows a message and redraws the rows, and "5a" is only logged.
    BattleCtrl::Instance().AskAddRoom(InputText(mSearchRoomId), InputText(mSearchPassword));
}

// ---------------------------------------------------------------- matchmaking and training

void BattleWindow::OnMatchMode(engine::ui::Toggle* toggle) {
    engine::GameObject* grid = mMatchMapGrid.get();
    // The three modes share one grid. The mode switched on clears and refills it, while the one
    // switched off only lays it out again, so the result does not depend on which of them reports
    // first.
    if (toggle && toggle->value() && grid) {
        LoadUiResource::ClearAllChild(grid->transform());
        if (toggle == mModeNormal.get()) mMatchType = EBattleMatchType::EBMT_Normal;
        else if (toggle == mModeAi.get()) mMatchType = EBattleMatchType::EBMT_Ai;
        else mMatchType = EBattleMatchType::EBMT_Rank;
        // mMatchType must be set before this line, as it decides which maps are listed. The click
        // handler below reads it again when pressed, together with the map number kept in the
        // item's name.
        for (const MapInfo* map : MapLoadConfig::Instance().GetMapList(mMatchType)) {
            engine::GameObject* item =
                LoadUiResource::AddChildObject(grid->transform(), GameConstDefine::LoadGameLobbyMatchMapItem);
            if (!item) continue;
            item->setName(std::to_string(map->mId));
            W::SetSprite(W::Find(item, "tSprite"), map->mShowPic);
            engine::Ref<engine::GameObject> self(item);
            W::OnClick(item, [this, self] {
                if (engine::GameObject* go = self.get())
                    BattleCtrl::Instance().AskMatchBattle(engine::text::ParseInt32(go->name()).value_or(0), mMatchType);
            });
        }
    }
    W::Reposition(grid);
}

void BattleWindow::OnTrainingChange() {
    // The flag limits the hooking to once per InitWidget, however often the training toggle is
    // switched on again.
    if (!mTraining || !mTraining->value() || mTrainingHooked) return;
    mTrainingHooked = true;
    W::OnClick(mTrainingMap1.get(), [] {
        BattleCtrl::Instance().AskCreateGuideBattle(1000, GuideType::first);
    });
    // AskCreateGuideBattle takes the guard itself, but IsQuickBattle is set before that call.
    // Looking at the guard first keeps a press that would be refused from changing the flag.
    W::OnClick(mTrainingMap2.get(), [] {
        // A tutorial battle asked for a moment ago still waits: this press asks nothing.
        if (!PressGuard::IsOpen(GCToCS::eMsgToGSToCSFromGC_AskGuideBattle)) return;
        // The battle-state notice that follows goes straight to hero selection.
        if (AppShell* app = AppShell::Current()) app->IsQuickBattle = true;
        BattleCtrl::Instance().AskCreateGuideBattle(1001, GuideType::second);
    });
}

}  // namespace Vantrel::View
