#pragma once
// The lobby's market tab: opens and closes the market.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class MarketCtrl : public Vantrel::Singleton<MarketCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl
