#pragma once
// Opens and closes the hero purchase window for the goods chosen in MarketHeroListCtrl.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class MarketHeroInfoCtrl : public Vantrel::Singleton<MarketHeroInfoCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl
