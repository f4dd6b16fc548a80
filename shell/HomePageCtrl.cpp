/*
 * Broadcasts the events that show or hide the home page and passes quick-play requests to
 * CGLCtrl_GameLogic.
 */
#include "shell/HomePageCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"

namespace Vantrel::Ctrl {

void HomePageCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_HomePageEnter); }

void HomePageCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_HomePageExit); }

void HomePageCtrl::AskQuickPlay(int id, EBattleMatchType type) {
    // The team request must go first, since the search is for that team.
    CGLCtrl_GameLogic::Instance().AskMatchBattle(id, type);
    CGLCtrl_GameLogic::Instance().AskStartTeamMatch();
}

}  // namespace Vantrel::Ctrl
