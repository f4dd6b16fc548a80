#pragma once
// The first-time guide's progress (which lobby-guide steps the server reports finished,
// whether the guide is complete) and the tutorial type of the current battle.
#include <cstdint>
#include <vector>

#include "GSToGC.pb.h"
#include "core/Singleton.h"

namespace Vantrel::Model {

class UIGuideModel : public Vantrel::Singleton<UIGuideModel> {
public:
    // 1 the first tutorial battle, 2 the battle with the advanced guide, 3 any other.
    int GuideType = 0;
    bool mIsGuideComp = false;
    std::vector<std::uint32_t> mGuideStepInfo;  // finished steps
};

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

class UIGuideCtrl : public Vantrel::Singleton<UIGuideCtrl> {
public:
    // The in-battle tutorial starts.
    void Enter();
    void GuideBattleType(int mType);
    // Records the finished lobby-guide steps the server reports.
    void GuideRespStep(const GSToGC::GuideCSStepInfo& pMsg);
};

}  // namespace Vantrel::Ctrl
