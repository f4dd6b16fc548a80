#pragma once
// The first-time guide's progress (which lobby-guide steps the server reports finished,
// whether the guide is complete) and the tutorial type of the current battle.
#include <cstdint>
#include <vector>

#include "GSToGC.pb.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Vantrel::Model {

class UIGuideModel : public Vantrel::Singleton<UIGuideModel> {
public:
    // 1 the first tutorial battle, 2 the battle with the advanced guide, 3 any other.
    int GuideType = 0;
    bool mIsGuideComp = false;
    std::vector<std::uint32_t> mGuideStepInfo;  // finished steps
    // The buttons guide steps may point at, in the order they were registered.
    std::vector<engine::Ref<engine::GameObject>> UiGuideButtonGameObjectList;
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
    // Registers a button guide steps may point at (nothing for none or one registered
    // already) and tells the guide of it.
    void AddUiGuideEventBtn(engine::GameObject* obj);
};

}  // namespace Vantrel::Ctrl
