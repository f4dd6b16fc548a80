/*
 * Shows one friend request and sends the player's answer through InviteCtrl. A request arrives by
 * event, is stored in sGUID and tempName, and starts a countdown. Accept, Cancel and the timeout
 * all end in InviteCtrl::RemoveDic, whose events come back here and either switch the tip to
 * another request or hide it, so none of the three hides the window directly.
 */
#include "lobby/social/InviteWindow.h"

#include "core/CTools.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "lobby/social/InviteCtrl.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

InviteWindow::InviteWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadInvitationTips;
    mResident = false;
}

void InviteWindow::Init() {
    // These listeners last from Init to Realse, since the enter event has to reach the window
    // while it is hidden. The change event is registered apart, in OnAddListener.
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteEnter,
                             Callback<std::uint64_t, std::string>(this, &InviteWindow::InvateEnter));
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteExit, Callback<>(this, &InviteWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &InviteWindow::Hide));
}

void InviteWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteEnter,
                                Callback<std::uint64_t, std::string>(this, &InviteWindow::InvateEnter));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteExit, Callback<>(this, &InviteWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &InviteWindow::Hide));
}

void InviteWindow::InitWidget() {
    mTips = ChildComponent<engine::ui::Label>("Tips");
    if (engine::GameObject* accept = Child("Accept"))
        engine::ui::EventListener::Get(accept)->onClick.Add([this](engine::GameObject*) { Accept(); });
    if (engine::GameObject* cancel = Child("Cancel"))
        engine::ui::EventListener::Get(cancel)->onClick.Add([this](engine::GameObject*) { Cancel(); });
    StratTime = CTools::GetClientUTCMillisec();
}

void InviteWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteChange,
                             Callback<std::uint64_t, std::string>(this, &InviteWindow::UpdataNew));
}

void InviteWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteChange,
                                Callback<std::uint64_t, std::string>(this, &InviteWindow::UpdataNew));
}

void InviteWindow::InvateEnter(std::uint64_t id, std::string nickName) {
    // A visible tip switches in place and so ignores presses for a moment; a newly opened one
    // takes them at once.
    if (IsVisible()) {
        UpdataNew(id, std::move(nickName));
        return;
    }
    // Stored before Show, because OnEnable writes the text from tempName.
    sGUID = id;
    tempName = std::move(nickName);
    Show();
}

void InviteWindow::OnEnable() {
    StartCountdown();
    WriteTips();
}

void InviteWindow::UpdataNew(std::uint64_t id, std::string nickName) {
    // The second click of a double click on Accept would answer the next request unseen.
    PressGuard::Hold(GCToCS::eMsgToGSToCSFromGC_GCReplyAddFriendRequst);
    sGUID = id;
    tempName = std::move(nickName);
    // The countdown restarts at once and does not wait for the text, which follows with the
    // redraw.
    StartCountdown();
    // A long name takes a while to lay out: a burst of requests lays out only the last.
    MarkDirty(kTipsText);
}

void InviteWindow::Redraw(unsigned parts) {
    if (parts & kTipsText) WriteTips();
}

void InviteWindow::StartCountdown() {
    isTimeStart = true;
    timeRelieve = CTools::GetClientUTCMillisec();
}

void InviteWindow::WriteTips() {
    // An empty name is only logged; the tip still appears, with the question alone.
    if (tempName.empty()) Debugger::LogError("the invitation names no player");
    if (mTips) mTips->setText(tempName + kAskText);
}

void InviteWindow::Update(float) {
    if (!isTimeStart) return;
    // Milliseconds against seconds: with LastTime at 10 the limit is 10000, so 9999 keeps the
    // request and 10000 drops it. No reply is sent for a dropped request.
    const std::int64_t elapsed = CTools::GetClientUTCMillisec() - timeRelieve;
    if (static_cast<double>(elapsed) < LastTime * 1000.0) return;
    // Cleared before RemoveDic, which can switch the tip to the next request and restart the
    // countdown through UpdataNew. Clearing it afterwards would stop that new countdown.
    isTimeStart = false;
    Ctrl::InviteCtrl::Instance().RemoveDic(sGUID);
}

void InviteWindow::Accept() {
    // UpdataNew holds this same message number, and Cancel tests it too, so one hold blocks both
    // buttons.
    if (!PressGuard::IsOpen(GCToCS::eMsgToGSToCSFromGC_GCReplyAddFriendRequst)) return;
    // Kept in a local so the reply and the removal name the same request, as sGUID changes when
    // the tip switches.
    const std::uint64_t id = sGUID;
    Ctrl::InviteCtrl::Instance().AcceptAddFriend(id);
    Ctrl::InviteCtrl::Instance().RemoveDic(id);
}

void InviteWindow::Cancel() {
    if (!PressGuard::IsOpen(GCToCS::eMsgToGSToCSFromGC_GCReplyAddFriendRequst)) return;
    const std::uint64_t id = sGUID;
    // A refusal is sent to the server, unlike a timeout, which only leaves the queue.
    Ctrl::InviteCtrl::Instance().CanelAddFriend(id);
    Ctrl::InviteCtrl::Instance().RemoveDic(id);
}

}  // namespace Vantrel::View
