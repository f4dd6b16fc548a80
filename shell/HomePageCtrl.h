#pragma once
// The home page's controller: opens and closes the home page and starts a quick match.
#include "config/MapLoadConfig.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class HomePageCtrl : public Vantrel::Singleton<HomePageCtrl> {
public:
    void Enter();
    // Also closes the windows that lie over the home page.
    void Exit();
    // Creates a match team for the map and match kind, then starts matching.
    void AskQuickPlay(int id, EBattleMatchType type);
};

}  // namespace Vantrel::Ctrl
