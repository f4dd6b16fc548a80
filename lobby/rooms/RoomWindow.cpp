/*
 * Shows the custom room from its opening until hero selection. InitWidget finds the widgets;
 * OnEnable slides and fades the window in, connects buttons and guide steps, and draws the seats.
 * Seat, ready, start and leave presses send requests under PressGuard, and RefreshSeats redraws
 * from PlayerManager's AccountDic when a seat notice arrives. mRoomState keeps the order:
 * InitState and StartFlashState while opening, JoinSeatState once faded in, AllReadState when the
 * room ends, and StartGameState when eGameEvent_IntoHero goes out. The last two stop the redraws.
 */
#include "lobby/rooms/RoomWindow.h"

#include <vector>

#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/MapLoadConfig.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "lobby/LobbyLayoutScripts.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/rooms/RoomCtrl.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/IGuideTaskManager.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::RoomCtrl;
using GameEntity::Iplayer;
using GameEntity::PlayerManager;
using GuideDate::IGuideTaskManager;

namespace {

// Both numbers are message ids handed to MsgInfoManager::ShowMsg: the first when a ready player
// tries to leave, the second when there is no chat text to send.
constexpr int kReadyPlayerCannotLeave = 10002;
constexpr int kEmptyChat = -16;

// The side of seat n (1-based): odd seats on the first, even ones on the second.
std::string SeatPath(int seat) {
    // Seat 3 is odd and gives "TeamBackground1/Player3"; seat 4 gives "TeamBackground2/Player4".
    // The player number runs on across both sides and does not restart on the second.
    return "TeamBackground" + std::to_string(seat % 2 == 1 ? 1 : 2) + "/Player" + std::to_string(seat);
}

void SetTouchable(engine::GameObject* go, bool on) {
    // Switches only the collider, so the object stays visible while it takes no presses; an object
    // without a collider is left as it is.
    if (auto* hit = W::Get<engine::BoxCollider>(go)) hit->setEnabled(on);
}

// Calls f with each player of AccountDic, skipping empty entries, and does nothing while there is
// no PlayerManager. Players without a seat are passed too, so callers that need a seat check
// GameUserSeat themselves.
template <typename F>
void ForEachPlayer(F&& f) {
    if (!PlayerManager::Instance) return;
    for (auto [id, player] : PlayerManager::Instance->AccountDic)
        if (player) f(*player);
}

}  // namespace

RoomWindow::RoomWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameRoomUI;
    mResident = false;
}

void RoomWindow::Init() {
    // Only opening and closing are heard from here on; the room's other events are added in
    // OnAddListener. Realse builds the same callbacks again to take them off, so the two lists
    // have to match in event and method.
    EventCenter::AddListener(EGameEvent::eGameEvent_RoomEnter, Callback<>(this, &RoomWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_RoomExit, Callback<>(this, &RoomWindow::Hide));
}

void RoomWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RoomEnter, Callback<>(this, &RoomWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RoomExit, Callback<>(this, &RoomWindow::Hide));
}

void RoomWindow::InitWidget() {
    engine::Transform* root = GetRoot();
    mAnimatorArea = Child("Animator_Area");
    mBall = Child("Ball_effect/thunder_gravity");
    mStars = Child("StartBtn_effect/start_stars");
    mBurst = Child("StartBtn_effect/start_burst");
    mSide1 = Child("TeamBackground1");
    mSide2 = Child("TeamBackground2");
    mPlate1 = W::Get<engine::ui::Label>(root, "TeamBackground1/TeamPlate/Label");
    mPlate2 = W::Get<engine::ui::Label>(root, "TeamBackground2/TeamPlate/Label");
    // All seats get a button, host sign, name and tip. Only the first kPlayerSeats also get a
    // head, ready mark, gold and soul; on the others those references stay empty, and code that
    // loops over the seats has to allow for it.
    for (int i = 0; i < kSeats; ++i) {
        Seat& s = mSeats[static_cast<std::size_t>(i)];
        engine::GameObject* seat = Child(SeatPath(i + 1));
        s.button = seat;
        s.hostSign = W::Find(seat, "HostSign");
        s.name = W::Get<engine::ui::Label>(seat, "Name");
        s.tip = W::Find(seat, "Tip");
        if (i < kPlayerSeats) {
            s.head = W::Find(seat, "Hero/Thumbnail");
            s.headSprite = W::Get<engine::ui::Sprite>(s.head.get());
            s.ready = W::Find(seat, "Preparation");
            s.gold = W::Find(seat, "Gold/GoldNumber");
            s.goldNumber = W::Get<engine::ui::Label>(s.gold.get());
            s.goldIcon = W::Find(seat, "Gold/Icon");
            s.soul = Child("soul_fly" + std::to_string(i + 1));
        }
    }
    mDefaultHead1 = mSeats[0].headSprite ? mSeats[0].headSprite->spriteName() : "";
    mDefaultHead2 = mSeats[1].headSprite ? mSeats[1].headSprite->spriteName() : "";
    mRoomId = W::Get<engine::ui::Label>(root, "Animator_Area/RoomID/Label");
    mStart = Child("Animator_Area/CtrlBtn/Start");
    mBgGroup = W::Find(mStart.get(), "BG");
    mBg1 = W::Find(mStart.get(), "BG/BG1");
    mBg2 = W::Find(mStart.get(), "BG/BG2");
    mReadyGroup = W::Find(mStart.get(), "Ready");
    mReady1 = W::Find(mStart.get(), "Ready/Ready1");
    mReady2 = W::Find(mStart.get(), "Ready/Ready2");
    mHostGroup = W::Find(mStart.get(), "Start");
    mHost1 = W::Find(mStart.get(), "Start/Start1");
    mHost2 = W::Find(mStart.get(), "Start/Start2");
    mObserver = W::Find(mStart.get(), "Start3");
    mQuit = Child("Animator_Area/CtrlBtn/Quit");
    mInvite = Child("Animator_Area/CtrlBtn/Mall");
    mSend = Child("Animator_Area/TalkArea/SendMsg");
    mInput = W::Get<engine::ui::InputField>(root, "Animator_Area/TalkArea/Input");
    // The input field and this text list sit on the same object, which is why OnSend clears both.
    mInputList = W::Get<UITextList>(root, "Animator_Area/TalkArea/Input");
    mShowTalk = W::Get<UITextList>(root, "Animator_Area/TalkArea/ShowTalk");
    // The press only asks for the friends. The list window opens on a separate event, broadcast by
    // RoomCtrl::OpenInviteList when there is somebody to invite.
    W::OnClick(mInvite.get(), [] { RoomCtrl::Instance().AskCanInviteFriends(); });
}

void RoomWindow::RealseWidget() {
    mSeats = {};
    mInputList.reset();
    mShowTalk.reset();
}

void RoomWindow::OnEnable() {
    mRoomState = RoomState::InitState;
    // The text the field holds at opening counts as a placeholder: OnSend treats it like an empty
    // line.
    mDefaultInput = mInput ? mInput->value() : "";
    ResetSeats();

    W::SetActive(mStars.get(), false);
    W::SetActive(mBurst.get(), false);
    for (int i = 0; i < kPlayerSeats; ++i) W::SetActive(mSeats[static_cast<std::size_t>(i)].soul.get(), false);
    // Each side is moved off its place and slides back to it. Home has to be read before the move,
    // as it is also the target: with an mXOffset of 500, a side 1 at x = -200 starts from -700 and
    // ends at -200.
    for (auto [side, offset] : {std::pair{mSide1.get(), -mXOffset}, std::pair{mSide2.get(), mXOffset}}) {
        if (!side) continue;
        const engine::Vector3 home = side->transform()->localPosition();
        side->transform()->setLocalPosition(engine::Vector3(home.x + offset, home.y, home.z));
        engine::ui::TweenPosition::Begin(side, mMoveDuring, home);
    }
    if (engine::GameObject* area = mAnimatorArea.get()) {
        // The first tween has no length and makes the area transparent; the second fades it in
        // over mAlphaDuring, and its end runs OnOpened.
        engine::ui::TweenAlpha::Begin(area, 0, 0);
        if (engine::ui::Tween* fade = engine::ui::TweenAlpha::Begin(area, mAlphaDuring, 1))
            fade->onFinished.AddOnce([this](engine::ui::Tween*) { OnOpened(); });
    }

    // The index registered here is zero-based, while the seats in widget paths, in players and in
    // requests count from 1.
    for (int i = 0; i < kSeats; ++i)
        if (auto* b = W::Get<ButtonOnPress>(mSeats[static_cast<std::size_t>(i)].button.get())) b->AddListener(i, mSeatClick);
    if (auto* b = W::Get<ButtonOnPress>(mStart.get()))
        b->AddListener(static_cast<int>(GameRoomBtn::STARTBATTLE), mButtonClick);
    if (auto* pic = W::Get<ButtonSelectPic>(mStart.get())) pic->AddListener(mStartPress);
    if (auto* b = W::Get<ButtonOnPress>(mQuit.get())) b->AddListener(static_cast<int>(GameRoomBtn::LEAVEBATTLE), mButtonClick);
    if (auto* b = W::Get<ButtonOnPress>(mSend.get())) b->AddListener(Callback<int, bool>(this, [this](const int&, const bool&) { OnSend(); }));
    mRoomState = RoomState::StartFlashState;

    auto& guide = IGuideTaskManager::Instance();
    // The start listeners go on before the triggers are sent, so a guide step that a trigger
    // starts at once already finds them.
    guide.AddTaskStartListerner(EGameEvent::eGameEvent_UIGuideRoomBeginBtnStart, mGuideStart);
    guide.AddTaskStartListerner(EGameEvent::eGameEvent_UIGuideBackLobbyBtnStart, mGuideStart);
    guide.SendTaskTrigger(EGameEvent::eGameEvent_UIGuideTriggerRoomBeginGame);
    guide.SendTaskTrigger(EGameEvent::eGameEvent_UIGuideTriggerBackLobby);

    // Draws the players AccountDic already holds instead of leaving the seats empty until the next
    // seat notice.
    RefreshSeats();
}

void RoomWindow::OnDisable() {
    auto& guide = IGuideTaskManager::Instance();
    // Takes off what OnEnable added to the guide manager; left there, the listeners would pile up
    // with each opening and fire for a hidden window.
    guide.RemoveTaskStartListerner(EGameEvent::eGameEvent_UIGuideRoomBeginBtnStart, mGuideStart);
    guide.RemoveTaskStartListerner(EGameEvent::eGameEvent_UIGuideBackLobbyBtnStart, mGuideStart);
}

void RoomWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_SeatPosUpdate, Callback<>(this, &RoomWindow::RefreshSeats));
    EventCenter::AddListener(EGameEvent::eGameEvent_RoomEnd, Callback<>(this, &RoomWindow::OnRoomEnd));
    EventCenter::AddListener(EGameEvent::eGameEvent_AskBeginBattleError,
                             Callback<EErrorCode>(this, &RoomWindow::OnBeginBattleError));
    EventCenter::AddListener(EGameEvent::eGameEvent_RecvChatMsg,
                             Callback<std::uint32_t, std::string>(this, &RoomWindow::OnRecvChat));
}

void RoomWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SeatPosUpdate, Callback<>(this, &RoomWindow::RefreshSeats));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RoomEnd, Callback<>(this, &RoomWindow::OnRoomEnd));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AskBeginBattleError,
                                Callback<EErrorCode>(this, &RoomWindow::OnBeginBattleError));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_RecvChatMsg,
                                Callback<std::uint32_t, std::string>(this, &RoomWindow::OnRecvChat));
}

void RoomWindow::OnOpened() {
    auto& guide = IGuideTaskManager::Instance();
    // Sent only after the fade, when both buttons the guide steps point at are fully visible.
    guide.SendTaskEffectShow(EGameEvent::eGameEvent_UIGuideRoomBeginBtnEnd);
    guide.SendTaskEffectShow(EGameEvent::eGameEvent_UIGuideBackLobbyBtnEnd);
    // If the room ended during the fade, the state is already AllReadState or later and must not
    // fall back, since RefreshSeats would start redrawing again.
    if (mRoomState == RoomState::StartFlashState) mRoomState = RoomState::JoinSeatState;
}

void RoomWindow::OnGuideStepStart(EGameEvent taskEnd) {
    std::vector<engine::GameObject*> marks;
    // The end event tells which button the guide should mark. For another event, or a missing
    // button, the list still goes out, but empty.
    if (taskEnd == EGameEvent::eGameEvent_UIGuideBackLobbyBtnEnd && mQuit) marks.push_back(mQuit.get());
    else if (taskEnd == EGameEvent::eGameEvent_UIGuideRoomBeginBtnEnd && mStart) marks.push_back(mStart.get());
    IGuideTaskManager::Instance().SendTaskMarkObjList(taskEnd, marks);
}

// ---------------------------------------------------------------- seats

void RoomWindow::ResetSeats() {
    // Gives every seat its empty look. RefreshSeats starts from this and fills in only the seats
    // that are held, so nothing of a player who left or changed seats remains.
    for (int i = 0; i < kSeats; ++i) {
        Seat& s = mSeats[static_cast<std::size_t>(i)];
        W::SetText(s.name.get(), "");
        W::SetActive(s.hostSign.get(), false);
        W::SetActive(s.tip.get(), true);
        if (i >= kPlayerSeats) continue;
        W::SetActive(s.ready.get(), false);
        // The index is zero-based, so odd indexes are the even seats: i = 3 is seat 4 and gets
        // mDefaultHead2.
        W::SetSprite(s.headSprite.get(), i % 2 == 1 ? mDefaultHead2 : mDefaultHead1);
        W::SetActive(s.gold.get(), false);
        W::SetActive(s.goldIcon.get(), false);
    }
}

// Finds the account's own player by GUID, or returns null while there is no PlayerManager or no
// entry for it. The dictionary's entry keeps the object, so the pointer is meant for use at once,
// not for storing.
Iplayer* RoomWindow::LocalPlayer() const {
    if (!PlayerManager::Instance) return nullptr;
    const auto* local = PlayerManager::Instance->AccountDic.Find(Model::GameUserModel::Instance().GameUserGUID);
    return local ? local->get() : nullptr;
}

void RoomWindow::RefreshSeats() {
    // Once the room has ended, seat notices are ignored, so the seats stay as drawn while the
    // souls fly and hero selection begins.
    if (mRoomState == RoomState::AllReadState || mRoomState == RoomState::StartGameState) return;
    ResetSeats();
    bool allReady = true;
    int players = 0;
    ForEachPlayer([&](Iplayer& p) {
        // Seat 0 means no seat. It has to be turned away here, because GameUserSeat - 1 below
        // would index outside mSeats.
        if (p.GameUserSeat == 0) return;
        // A number past the last seat would also leave the array. Returning before the count keeps
        // such a player out of both players and allReady.
        if (p.GameUserSeat > kSeats) {
            engine::Log::Warning("seat " + std::to_string(p.GameUserSeat) + " of " + p.GameUserNick +
                                 " is not a seat of the room; not shown");
            return;
        }
        ++players;
        // The check covers everyone on a seat, the host and viewers included; one who is not ready
        // is enough to keep the stars off.
        if (!p.IsReady()) allReady = false;
        Seat& s = mSeats[p.GameUserSeat - 1];
        const bool watches = p.isGameLookViewer();
        if (!watches) {
            W::SetActive(s.gold.get(), true);
            W::SetActive(s.goldIcon.get(), true);
            W::SetActive(s.tip.get(), false);
            W::SetText(s.tip.get(), SeatTip);
            W::SetSprite(s.headSprite.get(), std::to_string(p.GameHeadId));
        }
        W::SetText(s.name.get(), p.GameUserNick);
        // A viewer uses only the name, tip and host sign, the parts every seat has, so this branch
        // works on seats without head or gold too.
        if (watches) {
            W::SetActive(s.name ? s.name->gameObject() : nullptr, true);
            W::SetActive(s.tip.get(), false);
            W::SetActive(s.hostSign.get(), p.IsMaster());
        } else if (p.IsMaster()) {
            // The host sign goes before the ready mark: a host who is also ready shows only the
            // sign.
            W::SetActive(s.hostSign.get(), true);
        } else if (p.IsReady()) {
            W::SetActive(s.ready.get(), true);
        }
        if (!watches) W::SetText(s.goldNumber.get(), std::to_string(p.AccountGold));
    });
    W::SetText(mRoomId.get(), "ROOM NUMBER: " + std::to_string(Model::GameUserModel::Instance().GameRoomID));
    Iplayer* local = LocalPlayer();
    // Without a local player the button keeps its last look, as there is no role to choose one by.
    if (local) RefreshStartButton(*local);
    const MapInfo* map = MapLoadConfig::Instance().GetMapInfo(Model::GameUserModel::Instance().GameMapID);
    // Both plates carry the name of the same map; a map number missing from the config leaves them
    // blank.
    W::SetText(mPlate1.get(), map ? map->mName : "");
    W::SetText(mPlate2.get(), map ? map->mName : "");
    // Two seated players who are both ready light the stars for the host. A host alone in the room
    // has players = 1 and gets none, ready or not.
    if (!allReady || players <= 1) W::SetActive(mStars.get(), false);
    else if (local && local->IsMaster()) W::SetActive(mStars.get(), true);
}

void RoomWindow::RefreshStartButton(const Iplayer& local) {
    auto* pic = W::Get<ButtonSelectPic>(mStart.get());
    // The host test comes first, so a host who only watches still gets the start button. The roles
    // can change while the window is open, so each branch sets the groups and the collider again
    // rather than relying on the previous look.
    if (local.IsMaster()) {
        W::SetActive(mObserver.get(), false);
        W::SetActive(mBgGroup.get(), true);
        W::SetActive(mHostGroup.get(), true);
        W::SetActive(mReadyGroup.get(), false);
        W::SetActive(mHost1.get(), true);
        W::SetActive(mBg1.get(), true);
        W::SetActive(mHost2.get(), false);
        W::SetActive(mBg2.get(), false);
        if (pic) pic->resetAfterPress = true;
        SetTouchable(mStart.get(), true);
    } else if (local.isGameLookViewer()) {
        W::SetActive(mObserver.get(), true);
        W::SetActive(mHostGroup.get(), false);
        W::SetActive(mBgGroup.get(), false);
        SetTouchable(mStart.get(), false);
    } else {
        W::SetActive(mObserver.get(), false);
        W::SetActive(mBgGroup.get(), true);
        W::SetActive(mReadyGroup.get(), true);
        W::SetActive(mHostGroup.get(), false);
        if (pic) pic->resetAfterPress = false;
        // The pictures follow the ready state stored in the player, not the press, so they change
        // when a refresh finds the new state.
        const bool ready = local.IsReady();
        W::SetActive(mReady2.get(), ready);
        W::SetActive(mBg2.get(), ready);
        W::SetActive(mReady1.get(), !ready);
        W::SetActive(mBg1.get(), !ready);
        SetTouchable(mStart.get(), true);
    }
}

void RoomWindow::OnSeatClick(int ie, bool) {
    // The index comes from the button and is zero-based: 0 asks for seat 1, and kSeats - 1 for the
    // last one.
    if (ie < 0 || ie >= kSeats) return;
    Iplayer* local = LocalPlayer();
    // A ready player who is not the host stays on a player seat until the ready is cancelled.
    if (ie < kPlayerSeats && local && local->IsReady() && !local->IsMaster()) return;
    // Taken after the checks above, so a refused click never takes the guard.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskChangeRoomSeat)) return;
    RoomCtrl::Instance().ChangeSeat(ie + 1);
}

void RoomWindow::OnStartPress(int, bool pressed) {
    Iplayer* local = LocalPlayer();
    // Only the host's button swaps pictures while held; for the others RefreshStartButton chooses
    // them by the ready state.
    if (!local || !local->IsMaster()) return;
    W::SetActive(mHost2.get(), pressed);
    W::SetActive(mHost1.get(), !pressed);
}

void RoomWindow::OnStart() {
    Iplayer* local = LocalPlayer();
    if (!local) return;
    // Ready and its cancel follow the seat notice: until it comes, a second press would
    // repeat the first request rather than undo it.
    if (local->IsMaster()) {
        if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskStartRoom)) return;
        // The request goes out whether or not everybody is ready; an error answer is shown by
        // OnBeginBattleError. The ready check below only decides about the star effects on this
        // screen.
        RoomCtrl::Instance().BeginBattle();
        bool allReady = true;
        ForEachPlayer([&](Iplayer& p) { allReady = allReady && p.IsReady(); });
        if (allReady) {
            W::SetActive(mStars.get(), true);
            W::SetActive(mBurst.get(), true);
        }
    } else if (local->IsReady()) {
        if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskCancelRoom)) RoomCtrl::Instance().CancelReadyRoom();
    } else if (PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskReadyRoom)) {
        RoomCtrl::Instance().ReadyRoom();
    }
}

void RoomWindow::OnQuit() {
    IGuideTaskManager::Instance().SendTaskEnd(EGameEvent::eGameEvent_UIGuideBackLobbyBtnEnd);
    Iplayer* local = LocalPlayer();
    // A ready player has to cancel the ready before leaving. The host and viewers are let through
    // whatever their ready state.
    if (local && !local->isGameLookViewer() && local->IsReady() && !local->IsMaster()) {
        MsgInfoManager::Instance().ShowMsg(kReadyPlayerCannotLeave);
        return;
    }
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskLeaveRoom)) return;
    // The window is not hidden here; it stays until eGameEvent_RoomExit arrives, so a request that
    // goes unanswered leaves the player in the room view.
    CGLCtrl_GameLogic::Instance().LeaveRoom();
}

// The error code's own number serves as the message id.
void RoomWindow::OnBeginBattleError(EErrorCode code) { MsgInfoManager::Instance().ShowMsg(static_cast<int>(code)); }

// ---------------------------------------------------------------- chat

void RoomWindow::OnSend() {
    // A missing input field reads as an empty line and ends in the same message.
    const std::string value = mInput ? mInput->value() : "";
    if (value.empty() || value == mDefaultInput) {
        MsgInfoManager::Instance().ShowMsg(kEmptyChat);
        return;
    }
    // The line is not added to the talk list here. Lines get there only through OnRecvChat, the
    // player's own included.
    RoomCtrl::Instance().SendTalkMessage(value);
    if (mInput) mInput->setValue("");
    if (mInputList) mInputList->Clear();
}

void RoomWindow::OnRecvChat(std::uint32_t seat, std::string text) {
    // The line carries only a seat number, so the nick is looked up among the players; the first
    // one on that seat is taken.
    const Iplayer* speaker = nullptr;
    ForEachPlayer([&](Iplayer& p) {
        if (!speaker && p.GameUserSeat == seat) speaker = &p;
    });
    if (!speaker) {
        engine::Log::Warning("chat line of seat " + std::to_string(seat) + ", which no player holds; dropped");
        return;
    }
    // The codes in brackets colour the nick alone: [0bf4f5] starts the colour and [-] ends it
    // before the colon.
    if (mShowTalk) mShowTalk->Add("[0bf4f5]" + speaker->GameUserNick + "[-]:" + text);
}

// ---------------------------------------------------------------- the start

void RoomWindow::OnRoomEnd() {
    // Set before the flights begin, so a seat notice that arrives during them no longer redraws
    // the room.
    mRoomState = RoomState::AllReadState;
    // The souls fly to the ball's position shifted by mSoulTargetPos; without a ball the shift
    // itself is the target.
    const engine::Vector3 target = (mBall ? mBall->transform()->position() : engine::Vector3::zero()) + mSoulTargetPos;
    bool first = true;
    ForEachPlayer([&](Iplayer& p) {
        // Souls exist only for seats 1 to kPlayerSeats. Players without a seat and those on the
        // later seats are passed over.
        if (p.GameUserSeat < 1 || p.GameUserSeat > static_cast<std::uint32_t>(kPlayerSeats)) return;
        engine::GameObject* soul = mSeats[p.GameUserSeat - 1].soul.get();
        if (!soul) return;
        soul->SetActive(true);
        auto* flight = engine::ui::TweenPosition::Begin(soul, mTweenTime, target, true);
        // All flights last mTweenTime, so the end of one stands for all of them. If the first soul
        // gets no tween, first stays true and the next flight takes the callback.
        if (flight && first) {
            first = false;
            flight->onFinished.AddOnce([this](engine::ui::Tween*) { FinishStartAnimation(); });
        }
    });
    // Nobody on a player seat to fly: hero selection starts at once.
    if (first) FinishStartAnimation();
}

void RoomWindow::FinishStartAnimation() {
    if (mRoomState == RoomState::StartGameState) return;
    // The state changes before the event is sent, so a call made while the event is being handled
    // stops at the check above and hero selection is not started twice.
    mRoomState = RoomState::StartGameState;
    EventCenter::SendEvent(CEvent(EGameEvent::eGameEvent_IntoHero));
}

}  // namespace Vantrel::View
