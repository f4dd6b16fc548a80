/*
 * Drives three small matching windows that open and close on events, mostly those broadcast by
 * TeamMatchCtrl, and hand the player's answers back to it. The two invitation windows load the
 * same layout, so each claims it before showing and holds the Accept press when it replaces
 * something already on screen. What an answer needs, a nickname or a map and fight id, is stored
 * when the tip is shown and read when a button is pressed. The searching window keeps its own
 * clock, which runs only while it is enabled.
 */
#include "lobby/matching/MatchTipWindows.h"

#include <cmath>

#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/PressGuard.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/matching/TeamMatchCtrl.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

namespace W = Widgets;
using Ctrl::TeamMatchCtrl;
using GameDefine::GameConstDefine;


// ---------------------------------------------------------------- a friend's invitation

TeamMatchInvitationWindow::TeamMatchInvitationWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadGameMatchInvitationUI;
    mResident = false;
}

// The search starting also closes this tip, as does entering a team, which OnAddListener covers
// while the window is shown.
void TeamMatchInvitationWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchInvitationEnter,
                             Callback<std::string>(this, &TeamMatchInvitationWindow::ShowFor));
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchInvitationExit,
                             Callback<>(this, &TeamMatchInvitationWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchSearchinEnter,
                             Callback<>(this, &TeamMatchInvitationWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &TeamMatchInvitationWindow::Hide));
}

// Each removal repeats the event and the callback of its registration in Init; the two lists have
// to change together.
void TeamMatchInvitationWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchInvitationEnter,
                                Callback<std::string>(this, &TeamMatchInvitationWindow::ShowFor));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchInvitationExit,
                                Callback<>(this, &TeamMatchInvitationWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchSearchinEnter,
                                Callback<>(this, &TeamMatchInvitationWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &TeamMatchInvitationWindow::Hide));
}

void TeamMatchInvitationWindow::InitWidget() {
    mTipLabel = W::Get<engine::ui::Label>(GetRoot(), "Tips");
    W::OnClick(Child("Accept"), [this] {
        // While the guard is closed the press is dropped and the tip stays up, so the player can
        // press again. The guard is only tested here, not taken.
        if (!PressGuard::IsOpen(GCToCS::eMsgToGSToCSFromGC_AskAddMatchTeam)) return;
        TeamMatchCtrl::Instance().AccpetInvitation(mName);
        Hide();
    });
    // Declining sends nothing; it only closes the tip, just as running out of time does.
    W::OnClick(Child("Cancel"), [this] { Hide(); });
}

void TeamMatchInvitationWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchEnter, Callback<>(this, &TeamMatchInvitationWindow::Hide));
}

void TeamMatchInvitationWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchEnter,
                                Callback<>(this, &TeamMatchInvitationWindow::Hide));
}

// Also serves a second invitation that arrives while the first is on screen: text, name and timer
// are all replaced, so Accept answers the newest one.
void TeamMatchInvitationWindow::ShowFor(std::string nickName) {
    // Shown already, or over another tip: the Accept under the player's finger changes meaning.
    const bool switching = W::TakeSharedLayout(*this) || IsVisible();
    // Holds the same message id that Accept tests, so a press aimed at the previous tip does not
    // accept this invitation. It comes before Show so that the hold is in place when the new
    // content appears.
    if (switching) PressGuard::Hold(GCToCS::eMsgToGSToCSFromGC_AskAddMatchTeam);
    Show();
    W::SetText(mTipLabel.get(), nickName + "\n" + ConfigReader::MsgText(40036));
    // The move empties the parameter, so it must come after the label text has been built from it.
    mName = std::move(nickName);
    // Restarts the countdown: an invitation arriving 7 seconds into another one still gets its
    // full time.
    mTime = 0;
}

void TeamMatchInvitationWindow::Update(float deltaTime) {
    mTime += deltaTime;
    // The comparison is strict, so the tip closes on the first frame whose accumulated time
    // exceeds kShownSeconds; at exactly 10 it is still shown.
    if (mTime > kShownSeconds) Hide();
}

// ---------------------------------------------------------------- the server's request

ServerMatchInvitationWindow::ServerMatchInvitationWindow() {
    mScenesType = EScenesType::EST_Login;
    // The same layout as the friend's invitation, which is why ShowFor has to take it over through
    // TakeSharedLayout.
    mResName = GameConstDefine::LoadGameMatchInvitationUI;
    mResident = false;
}

void ServerMatchInvitationWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ServerMatchInvitationEnter,
                             Callback<std::uint32_t, std::uint32_t>(this, &ServerMatchInvitationWindow::ShowFor));
    EventCenter::AddListener(EGameEvent::eGameEvent_ServerMatchInvitationExit,
                             Callback<>(this, &ServerMatchInvitationWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &ServerMatchInvitationWindow::Hide));
}

void ServerMatchInvitationWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ServerMatchInvitationEnter,
                                Callback<std::uint32_t, std::uint32_t>(this, &ServerMatchInvitationWindow::ShowFor));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_ServerMatchInvitationExit,
                                Callback<>(this, &ServerMatchInvitationWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit,
                                Callback<>(this, &ServerMatchInvitationWindow::Hide));
}

void ServerMatchInvitationWindow::InitWidget() {
    mTipLabel = W::Get<engine::ui::Label>(GetRoot(), "Tips");
    // Unlike the friend's tip, Cancel here sends a refusal, so both buttons go through Answer.
    W::OnClick(Child("Accept"), [this] { Answer(true); });
    W::OnClick(Child("Cancel"), [this] { Answer(false); });
}

void ServerMatchInvitationWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchEnter, Callback<>(this, &ServerMatchInvitationWindow::Hide));
}

void ServerMatchInvitationWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchEnter,
                                Callback<>(this, &ServerMatchInvitationWindow::Hide));
}

void ServerMatchInvitationWindow::ShowFor(std::uint32_t mapId, std::uint32_t fightId) {
    // TakeSharedLayout stands on the left of the || so that it runs on each call. With the
    // operands swapped, a window already visible would skip it.
    const bool switching = W::TakeSharedLayout(*this) || IsVisible();
    if (switching) PressGuard::Hold(GCToCS::eMsgToGSToCSFromGC_NotifyOneMatchNeedOneRet);
    Show();
    W::SetText(mTipLabel.get(), ConfigReader::MsgText(40037));
    // Kept only to be sent back with the answer. A newer request overwrites both ids, and this
    // window has no timeout of its own.
    mMapId = mapId;
    mFightId = fightId;
}

// Accepting and refusing share one guard, the one ShowFor holds when the tip changes. While it is
// closed neither answer is sent and the window stays open.
void ServerMatchInvitationWindow::Answer(bool accept) {
    if (!PressGuard::IsOpen(GCToCS::eMsgToGSToCSFromGC_NotifyOneMatchNeedOneRet)) return;
    TeamMatchCtrl::Instance().ResponseServerInvitation(mMapId, mFightId, accept);
    Hide();
}

// ---------------------------------------------------------------- the search

TeamMatchSearchingWindow::TeamMatchSearchingWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameConstDefine::LoadGameMatchSearchingUI;
    mResident = false;
}

// The search events carry no data, so Show and Hide are registered directly; the player counts
// arrive separately through OnMatchNumber.
void TeamMatchSearchingWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchSearchinEnter, Callback<>(this, &TeamMatchSearchingWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_TeamMatchSearchinExit, Callback<>(this, &TeamMatchSearchingWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &TeamMatchSearchingWindow::Hide));
}

void TeamMatchSearchingWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchSearchinEnter,
                                Callback<>(this, &TeamMatchSearchingWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_TeamMatchSearchinExit,
                                Callback<>(this, &TeamMatchSearchingWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &TeamMatchSearchingWindow::Hide));
}

void TeamMatchSearchingWindow::InitWidget() {
    mTimeLabel = W::Get<engine::ui::Label>(GetRoot(), "Time");
    mNumberLabel = W::Get<engine::ui::Label>(GetRoot(), "MatchedNum");
    W::OnClick(Child("CancelBtn"), [this] {
        // Takes the guard rather than just testing it, so repeated presses do not each send a stop
        // request. The panel then closes at once, without waiting for a reply.
        if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskStopMatch)) return;
        TeamMatchCtrl::Instance().AskStopMatch();
        Hide();
    });
}

void TeamMatchSearchingWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_MatchNumber,
                             Callback<int, int>(this, &TeamMatchSearchingWindow::OnMatchNumber));
}

void TeamMatchSearchingWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MatchNumber,
                                Callback<int, int>(this, &TeamMatchSearchingWindow::OnMatchNumber));
}

// Stops and zeroes the clock, so the next search counts from 0 once OnEnable sets mIsDownTime
// again.
void TeamMatchSearchingWindow::OnDisable() {
    mIsDownTime = false;
    mStartTime = 0;
}

void TeamMatchSearchingWindow::Update(float deltaTime) {
    if (!mIsDownTime) return;
    // The label is rewritten only when the whole second changes. Going from 4.98 to 5.01 moves the
    // floor from 4 to 5 and sets the text; going from 5.01 to 5.04 does not. After a long frame
    // the text jumps straight to the current second.
    const auto before = static_cast<long long>(std::floor(mStartTime));
    mStartTime += deltaTime;
    const auto now = static_cast<long long>(std::floor(mStartTime));
    if (now != before) W::SetText(mTimeLabel.get(), W::ClockText(now));
}

// Shows the players gathered over the number needed, so 3 and 10 read "3/10".
void TeamMatchSearchingWindow::OnMatchNumber(int count, int maxcount) {
    W::SetText(mNumberLabel.get(), std::to_string(count) + "/" + std::to_string(maxcount));
}

}  // namespace Vantrel::View
