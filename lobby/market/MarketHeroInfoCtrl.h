#pragma once
// The market's hero detail: opens and closes it for the hero chosen in
// MarketHeroListCtrl::mGoodsSelect.
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class MarketHeroInfoCtrl : public Vantrel::Singleton<MarketHeroInfoCtrl> {
public:
    void Enter();
    void Exit();
};

}  // namespace Vantrel::Ctrl
