#include "tutorial/tips/IGuideMidMatchTip.h"

#include "core/GameMethod.h"
#include "core/GameTimeData.h"

namespace Vantrel::GuideDate {

void IGuideMidMatchTip::OnUpdate() {
    if (!tipShown || !GameTimeData::HasInstance()) return;
    const GameTimeData& clock = GameTimeData::Instance();
    if (!clock.GetStartTag() || clock.gametTime.count() < 5) return;
    GameDefine::GameMethod::RemoveUI("TPS1");
    tipShown = false;
}

}  // namespace Vantrel::GuideDate
