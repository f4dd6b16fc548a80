#pragma once
// The first-time guide's progress as the server reports it (which modules are finished,
// whether the whole guide is complete), the tutorial type of the next battle, and the
// registry of the buttons that the guide's forced-click steps lift above the guide mask.
#include <cstdint>
#include <string_view>
#include <vector>

#include "GSToGC.pb.h"
#include "core/Singleton.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Vantrel::Model {

// The four modules of the first-time guide, in the order they are played; a module id is
// also the tasktype of its rows in "Config/taskmanager".
enum class mGuideStepInfo : std::uint32_t {
    GuideStepNull = 0,
    PrimaryGuide = 1001,
    BuyHeroGuide = 1002,
    BattleAiGuide = 1003,
    BuyRuneGuide = 1004,
};

class UIGuideModel : public Vantrel::Singleton<UIGuideModel> {
public:
    // The modules in play order, GuideStepNull left out.
    static constexpr mGuideStepInfo kModules[] = {mGuideStepInfo::PrimaryGuide, mGuideStepInfo::BuyHeroGuide,
                                                  mGuideStepInfo::BattleAiGuide, mGuideStepInfo::BuyRuneGuide};

    // Stores the finished modules and starts the first module, in play order, that the list
    // lacks (the list's own order does not matter); nothing starts when all four are in it.
    void GuideFinishModelList(std::vector<std::uint32_t> list);
    // The first registered button that still exists and bears exactly this name; none when
    // no such button is registered.
    engine::GameObject* GetUiGuideButtonGameObject(std::string_view name) const;
    // Forgets the finished modules and every registered button.
    void ClearModelData();

    mGuideStepInfo mCurrentTaskModelId() const { return currentTaskModelId_; }

    // 1 the first tutorial battle, 2 the battle with the advanced guide, 3 any other.
    int GuideType = 3;
    bool mIsGuideComp = false;
    std::vector<std::uint32_t> mGuideFinishList;  // finished module ids, as last reported
    // The buttons a guide step may raise above its mask, in the order windows registered
    // them; an entry whose object was destroyed is passed over, and goes at the next
    // registration.
    std::vector<engine::Ref<engine::GameObject>> UiGuideButtonGameObjectList;

private:
    mGuideStepInfo currentTaskModelId_ = mGuideStepInfo::GuideStepNull;
};

}  // namespace Vantrel::Model

namespace Vantrel::Ctrl {

class UIGuideCtrl : public Vantrel::Singleton<UIGuideCtrl> {
public:
    // Shows the module-chain window (the lobby's current module, or the tutorial battle).
    void Enter();
    void GuideBattleType(int mType);
    // The finished modules the server reports: the model picks the module to play.
    void GuideRespStep(const GSToGC::GuideCSStepInfo& pMsg);
    // A window's guide button: registered once, then announced to the guide.
    void AddUiGuideEventBtn(engine::GameObject* obj);
    // The lobby opens: nothing to prepare beyond what the guide already holds.
    void InitLobbyGuideInfo() {}
};

}  // namespace Vantrel::Ctrl
