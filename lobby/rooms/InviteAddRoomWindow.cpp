/*
 * Shows the tip for a room invitation and lets the player accept it, cancel it or let it run out.
 * The shown text and the room to join both come from the InviteOtherPlayer singleton, read once
 * when drawing and again when accepting. As a newer invitation can arrive while the tip is up,
 * SwitchInvitation holds the join press and marks the text for redrawing. Update closes the tip
 * after LastTime seconds.
 */
#include "lobby/rooms/InviteAddRoomWindow.h"

#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/rooms/InviteOtherPlayer.h"
#include "lobby/rooms/InviteRoomCtrl.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::InviteOtherPlayer;
using Ctrl::InviteRoomCtrl;

InviteAddRoomWindow::InviteAddRoomWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadInvitationTips;
    mResident = false;
}

void InviteAddRoomWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteRoomEnter, Callback<>(this, &InviteAddRoomWindow::Open));
    EventCenter::AddListener(EGameEvent::eGameEvent_InviteRoomExit, Callback<>(this, &InviteAddRoomWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &InviteAddRoomWindow::Hide));
}

void InviteAddRoomWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteRoomEnter, Callback<>(this, &InviteAddRoomWindow::Open));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_InviteRoomExit, Callback<>(this, &InviteAddRoomWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &InviteAddRoomWindow::Hide));
}

void InviteAddRoomWindow::Open() {
    // The hold comes before Show, so the guard is already set when the Accept button appears.
    if (W::TakeSharedLayout(*this)) PressGuard::Hold(GCToCS::eMsgToGSToCSFromGC_AskAddRoom);
    Show();
}

void InviteAddRoomWindow::InitWidget() {
    // Both times start equal, so Update counts the shown time from 0.
    StratTime = timeRelieve = CTools::Now();
    isTimeStart = true;
    W::OnClick(Child("Accept"), [this] { OnAccept(); });
    W::OnClick(Child("Cancel"), [] { InviteRoomCtrl::Instance().Exit(); });
}

void InviteAddRoomWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_NewInviteRoom,
                             Callback<>(this, &InviteAddRoomWindow::SwitchInvitation));
}

void InviteAddRoomWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NewInviteRoom,
                                Callback<>(this, &InviteAddRoomWindow::SwitchInvitation));
}

void InviteAddRoomWindow::SwitchInvitation() {
    // The shown tip now names another room: a press meant for the last one must not join this.
    PressGuard::Hold(GCToCS::eMsgToGSToCSFromGC_AskAddRoom);
    // A long name takes a while to lay out: a burst of invitations lays out only the last.
    MarkDirty(kInvitationText);
}

void InviteAddRoomWindow::Redraw(unsigned parts) {
    if (parts & kInvitationText) ShowInvitation();
}

void InviteAddRoomWindow::ShowInvitation() {
    const InviteOtherPlayer& invitation = InviteOtherPlayer::Instance();
    tempName = invitation.NiceName;
    // A missing name is only logged; the tip still appears with its room number and can be
    // accepted or cancelled.
    if (tempName.empty()) Debugger::LogError("the invitation names no player");
    W::SetText(Child("Tips"), "Player " + tempName + " invites you to room " + std::to_string(invitation.RoomID));
}

void InviteAddRoomWindow::Update(float) {
    if (!isTimeStart) return;
    const CTools::TimePoint now = CTools::Now();
    if (now != timeRelieve) timeRelieve = now;
    // The cast drops fractions: 9.9 seconds count as 9, so the tip is never closed early.
    const auto shown = std::chrono::duration_cast<std::chrono::seconds>(timeRelieve - StratTime).count();
    if (shown >= LastTime) {
        // Cleared before Exit, so later updates return at once and the time-out asks for the exit
        // only once.
        isTimeStart = false;
        InviteRoomCtrl::Instance().Exit();
    }
}

void InviteAddRoomWindow::OnAccept() {
    // While the press is held this returns before Exit, so the tip stays up and Accept can be
    // pressed again. Otherwise the room and password are those of the invitation current at this
    // press.
    if (!PressGuard::IsOpen(GCToCS::eMsgToGSToCSFromGC_AskAddRoom)) return;
    const InviteOtherPlayer& invitation = InviteOtherPlayer::Instance();
    InviteRoomCtrl::Instance().AcceptAddFriend(std::to_string(invitation.RoomID), invitation.PassWord);
    InviteRoomCtrl::Instance().Exit();
}

}  // namespace Vantrel::View
