#pragma once
// The daily sign-in: the month's sign-in days with their rewards (today's day is the one to
// click), the daily tasks and the achievements with their progress; a finished task is
// clicked to collect its reward. The server decides everything; the window shows what the
// sign-in controller holds and hands the rewards to the purchase-success popup.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "ui/BaseWindow.h"
#include "ui/EPurchaseType.h"

class DailyBonusConfigInfo;
class STaskConfig;

namespace engine::ui {
class Grid;
class Label;
class Toggle;
}  // namespace engine::ui

namespace Vantrel::Ctrl {
class CTask;
}

namespace Vantrel::View {

class DaliyBonusWindow : public BaseWindow {
public:
    static constexpr int kCalendarDays = 31;

    // How a reward shows in the calendar and what the popup is handed (none for some kinds).
    struct RewardView {
        std::string name;
        std::string sprite;
        std::string atlas;  // empty: the layout's default atlas
        bool handOff = false;
        EPurchaseType type = EPurchaseType::EPT_Gold;
        std::string handOffName;
        std::string handOffIcon;
    };
    static RewardView DescribeReward(std::int64_t itemId, const std::string& heroAtlas);

    DaliyBonusWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}

    void OnCloseBtnClick(int ie, bool pressed);
    void OnDailyUIToggleChange();
    // Today's day item: sign in and show its rewards.
    void OnDaliyGameObjsClick(engine::GameObject* go);
    // A finished task's item: collect its reward.
    void OnTaskFinishBtnClick(engine::GameObject* go);

    void OnEvent_DailyBonusUpdate();
    void OnEvent_DailyTaskUpdate();
    void OnEvent_InfiniteTaskUpdate();
    void OnEvent_OneTaskAdd(std::shared_ptr<Ctrl::CTask> task);
    void OnEvent_OneTaskUpdate(std::shared_ptr<Ctrl::CTask> task);
    void OnEvent_OneTaskDel(std::shared_ptr<Ctrl::CTask> task);
    void OnEvent_OneTaskRewards(std::shared_ptr<Ctrl::CTask> task);

    void UpdateTaskToUI(engine::GameObject* uiTask, const Ctrl::CTask& task);
    // The task item named after the guid: in the daily grid first, then the achievements.
    engine::GameObject* GetTaskUiItem(std::uint32_t taskGuid) const;

    engine::Ref<engine::GameObject> mCloseBtn, mNewDailyLabel;
    engine::Ref<engine::ui::Grid> mGrid, mDailyTaskGrid, mInfiniteTaskGrid;
    engine::Ref<engine::ui::Toggle> mDailyUIToggle;
    std::vector<engine::Ref<engine::GameObject>> DaliyGameObjs;
    engine::Ref<engine::GameObject> LinkGameObjs;

    // What the next frame draws again, once however many notices arrive.
    static constexpr unsigned kCalendar = 1;
    static constexpr unsigned kDailyTasks = 2;
    static constexpr unsigned kInfiniteTasks = 4;
    static constexpr unsigned kDailyLayout = 8;
    static constexpr unsigned kInfiniteLayout = 16;

private:
    void Redraw(unsigned parts) override;
    void DrawCalendar();
    void ShowNewDailyMark();
    void BuildTaskList(engine::ui::Grid* grid, bool daily);
    engine::GameObject* AddTaskItem(engine::ui::Grid* grid, bool daily, const Ctrl::CTask& task);
    // The task items of each list by task id, in the order made, and those hidden to go
    // with the next redraw.
    std::unordered_map<std::uint32_t, std::vector<engine::Ref<engine::GameObject>>> mTaskItems[2];
    std::vector<engine::Ref<engine::GameObject>> mLeaving;
    // Opens the purchase-success popup with the rewards of the lists (ids and counts).
    void HandOffRewards(const std::vector<std::string>* ids, const std::vector<std::string>* nums);
    engine::GameObject* CalendarCell(int day, const char* part) const;
    int linkToken_ = 0;
};

}  // namespace Vantrel::View
