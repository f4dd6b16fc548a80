#pragma once
// The advanced tips of the second tutorial battle: a column of up to three titled slots
// with the tips its triggers fired, oldest first, and a detail panel (title, text, picture)
// that a tap on a slot opens and whose button dismisses that tip.
#include <deque>
#include <memory>
#include <vector>

#include "config/GuideTables.h"
#include "engine/Object.h"
#include "tutorial/tips/AdvancedGuideTasks.h"
#include "ui/BaseWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace Vantrel::View {

class AdvancedGuideWindow;

// One slot of the column.
class GuideInfoWidnow {
public:
    GuideInfoWidnow(engine::GameObject* slot, AdvancedGuideWindow* parent);

    void Show(const AdvancedGuideInfo* info);
    void Hide();
    // A tap on the slot's background opens the details of its tip.
    void OnClick(engine::GameObject*);

    engine::Ref<engine::GameObject> mSlot;
    engine::Ref<engine::ui::Label> DynamicLabel;
    const AdvancedGuideInfo* mGuideInfo = nullptr;
    AdvancedGuideWindow* ParentWindow = nullptr;
};

class AdvancedGuideWindow : public BaseWindow {
public:
    static constexpr int AdGuideTaskMaxNum = 3;

    AdvancedGuideWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void Update(float deltaTime) override;

    // A trigger fired: the tip joins the queue (the oldest leaves a full queue).
    void OnShowTip(int taskId);
    // Slot i shows the i-th oldest queued tip; slots without one are hidden.
    void RefreshSlots();
    // Opens the detail panel for a tip.
    void ShowDetails(const AdvancedGuideInfo& info);
    // The panel's button: the shown tip leaves the queue wherever it stands.
    void OnContinue(engine::GameObject*);

    std::deque<int> AdGuideShowTaskQueue;
    std::vector<std::unique_ptr<GuideDate::AdGuideTaskBase>> AdGuideTaskList;
    std::vector<std::unique_ptr<GuideInfoWidnow>> InfoWindowList;
    int mShowGuideTaskId = 0;
    engine::Ref<engine::GameObject> GuideInfoWindow;
    engine::Ref<engine::ui::Label> mSmallTitle, mInfoContent;
    engine::Ref<engine::ui::Sprite> mCenterPic;
    engine::Ref<engine::GameObject> mBtnContinue;
};

}  // namespace Vantrel::View
