/*
 * Draws the sign-in calendar and the two task lists from the state in DailyBonusCtrl, and sends
 * the player's reward requests. Events open and close the window and report changes. A change to a
 * whole part only marks it dirty, and Redraw rebuilds it later; a change to one task touches its
 * items at once and leaves at most the grid layout to Redraw. Task items carry the task id as
 * their object name, which is how a click finds its way back to the task.
 */
#include "shell/DaliyBonusWindow.h"

#include <algorithm>

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "net/NetworkManager.h"
#include "shell/DailyBonusCtrl.h"
#include "ui/ButtonOnPress.h"

#include "GCToCS.pb.h"

namespace Vantrel::View {

using Ctrl::CTask;
using Ctrl::DailyBonusCtrl;

namespace {

// A null root or an unknown path gives null, and the helpers below then do nothing, so drawing
// continues when a layout lacks a part.
engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
void SetShown(engine::GameObject* root, const std::string& path, bool on) {
    if (engine::GameObject* go = Find(root, path)) go->SetActive(on);
}
void SetText(engine::GameObject* root, const std::string& path, const std::string& text) {
    engine::GameObject* go = Find(root, path);
    if (auto* label = go ? go->GetComponent<engine::ui::Label>() : nullptr) label->setText(text);
}
// Destroys every child of the grid at once.
void ClearGrid(engine::ui::Grid* grid) {
    if (grid) LoadUiResource::ClearAllChild(grid->transform());
}
void Reposition(engine::ui::Grid* grid) {
    if (grid) grid->Reposition();
}
// The pointer refers into the config row's own optional, so it is valid only as long as the row
// is.
const std::vector<std::string>* ListOf(const std::optional<std::vector<std::string>>& v) { return v ? &*v : nullptr; }
// Null for an absent list or an index past its end. The id, count and type lists of a row may
// differ in length: with three ids and two counts, the third reward has no count.
const std::string* At(const std::vector<std::string>* v, std::size_t i) {
    return v && i < v->size() ? &(*v)[i] : nullptr;
}

// The atlas of the hero pictures: the one of the layout "Guis/TeamHead2".
std::string HeroAtlas() {
    // Reads the atlas name straight from the loaded prefab, without instantiating it. Any missing
    // step gives an empty name.
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(GameDefine::GameConstDefine::LoadDailyHeroIcon,
                                                                     Resource::ResourceType::PREFAB, "Resources");
    auto prefab = unit ? unit->AssetAs<engine::PrefabAsset>() : nullptr;
    if (!prefab || !prefab->root) return {};
    auto* sprite = prefab->root->GetComponent<engine::ui::Sprite>();
    return sprite ? sprite->atlas() : std::string();
}

}  // namespace

// Maps an item id to what a calendar cell shows and what the purchase popup is told. Ids 1 and 2
// are fixed; the others are looked up in the table their range selects. Ids between the ranges,
// such as 110000, are unknown.
DaliyBonusWindow::RewardView DaliyBonusWindow::DescribeReward(std::int64_t id, const std::string& heroAtlas) {
    RewardView v;
    auto unknown = [&v, id] {
        // Starts from a fresh view so that nothing filled in earlier stays beside the placeholder
        // name and sprite.
        v = RewardView{};
        v.name = "????";
        v.sprite = "115";
        Debugger::LogError("unknow itemid in daliybouns " + std::to_string(id));
    };
    if (id == 1) {
        v = {"Gold", "9", "", true, EPurchaseType::EPT_Gold, "Gold", ""};
    } else if (id == 2) {
        v = {"Diamond", "10", "", true, EPurchaseType::EPT_Crystal, "Diamond", ""};
    } else if (id >= 100001 && id <= 109999) {
        // The range test has already bounded the id, so narrowing it from 64 bits loses nothing.
        const auto* row = ConfigReader::HeroBuyXmlInfoDict().Find(static_cast<std::int32_t>(id));
        if (!row) unknown();
        else v = {row->Name, row->DefaultIcon, heroAtlas, true, EPurchaseType::EPT_Hero, row->Name, row->DefaultIcon};
    } else if (id >= 110001 && id <= 119999) {
        // A skin is shown in the calendar but has its hand-off flag false, so HandOffRewards skips
        // it and its purchase type goes unused.
        const auto* row = ConfigReader::HeroSkinXmlInfoDict().Find(static_cast<std::int32_t>(id));
        if (!row) unknown();
        else v = {"Skin", row->Icon, "", false, EPurchaseType::EPT_Gold, "", ""};
    } else if (id >= 120001 && id <= 129999) {
        const auto* row = ConfigReader::RuneXmlInfoDict().Find(static_cast<std::uint32_t>(id));
        if (!row) unknown();
        else v = {"Rune", row->Icon, "", true, EPurchaseType::EPT_Rune, "The letter AA", ""};
    } else if (id >= 130001 && id <= 139999) {
        const auto* row = ConfigReader::OtherItemXmlInfoDic().Find(static_cast<std::uint32_t>(id));
        if (!row) unknown();
        else v = {row->sName, row->icon, "", true, EPurchaseType::EPT_TrialCard, row->sName, ""};
    } else {
        unknown();
    }
    return v;
}

DaliyBonusWindow::DaliyBonusWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadDailyBonusUI;
    mResident = false;
}

// These listeners control visibility only; the ones that change the content are in OnAddListener.
void DaliyBonusWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_DailyBonusEnter, Callback<>(this, &DaliyBonusWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_DailyBonusExit, Callback<>(this, &DaliyBonusWindow::Hide));
    EventCenter::AddListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &DaliyBonusWindow::Hide));
}

// Mirrors Init pair by pair: a listener added there needs its removal here, with the same event
// and method.
void DaliyBonusWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_DailyBonusEnter, Callback<>(this, &DaliyBonusWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_DailyBonusExit, Callback<>(this, &DaliyBonusWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LobbyExit, Callback<>(this, &DaliyBonusWindow::Hide));
}

// Finds the widgets first, since the drawing calls below use the grids. It then draws directly
// from DailyBonusCtrl, which stores its data whether or not this window is open.
void DaliyBonusWindow::InitWidget() {
    mCloseBtn = Child("CloseBtn");
    mGrid = ChildComponent<engine::ui::Grid>("Interface/SignInterface/ScrollView/Grid");
    mDailyTaskGrid = ChildComponent<engine::ui::Grid>("Interface/DailyTask/Grid");
    mInfiniteTaskGrid = ChildComponent<engine::ui::Grid>("Interface/AchieveInterface/Grid");
    mNewDailyLabel = Child("CheckButton/TaskBtn/Tips");
    mDailyUIToggle = ChildComponent<engine::ui::Toggle>("CheckButton/TaskBtn");
    if (auto* b = mCloseBtn ? mCloseBtn->GetComponent<ButtonOnPress>() : nullptr)
        b->AddListener(GuiBase::HandleOnPress(this, &DaliyBonusWindow::OnCloseBtnClick));
    if (mDailyUIToggle) mDailyUIToggle->onChange.Add([this](engine::ui::Toggle*) { OnDailyUIToggleChange(); });
    // The handles of an earlier showing must go before the lists are built, or lookups by task id
    // would meet old items.
    for (auto& items : mTaskItems) items.clear();
    mLeaving.clear();
    DrawCalendar();
    ShowNewDailyMark();
    BuildTaskList(mDailyTaskGrid.get(), true);
    BuildTaskList(mInfiniteTaskGrid.get(), false);
}

// Drops the calendar's handles together with the click token, so the next DrawCalendar finds no
// link and removes no handler.
void DaliyBonusWindow::RealseWidget() {
    DaliyGameObjs.clear();
    LinkGameObjs.reset();
    linkToken_ = 0;
}

void DaliyBonusWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_DailyBonusUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_DailyBonusUpdate));
    // A full task update has two listeners, one for each list, while the daily update below
    // refreshes the daily list alone.
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyAllTaskUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_DailyTaskUpdate));
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyAllTaskUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_InfiniteTaskUpdate));
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyDailyTaskUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_DailyTaskUpdate));
    using TaskCb = Callback<std::shared_ptr<CTask>>;
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyOneTaskAdd, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskAdd));
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyOneTaskUpdate, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskUpdate));
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyOneTaskDel, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskDel));
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyOneTaskRewards, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskRewards));
}

// Must list the same events and methods as OnAddListener.
void DaliyBonusWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_DailyBonusUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_DailyBonusUpdate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyAllTaskUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_DailyTaskUpdate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyAllTaskUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_InfiniteTaskUpdate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyDailyTaskUpdate, Callback<>(this, &DaliyBonusWindow::OnEvent_DailyTaskUpdate));
    using TaskCb = Callback<std::shared_ptr<CTask>>;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyOneTaskAdd, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskAdd));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyOneTaskUpdate, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskUpdate));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyOneTaskDel, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskDel));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyOneTaskRewards, TaskCb(this, &DaliyBonusWindow::OnEvent_OneTaskRewards));
}

void DaliyBonusWindow::OnCloseBtnClick(int, bool) { DailyBonusCtrl::Instance().Exit(); }

void DaliyBonusWindow::OnDailyUIToggleChange() {
    // The toggle also reports being switched off; only switching to the daily tasks counts as
    // having seen them.
    if (!mDailyUIToggle || !mDailyUIToggle->value()) return;
    if (mNewDailyLabel) mNewDailyLabel->SetActive(false);
    auto& ctrl = DailyBonusCtrl::Instance();
    // Both marks are cleared in the controller too, otherwise ShowNewDailyMark would light the
    // label again at the next update or opening.
    ctrl.mIsHadNewDailyTask = false;
    ctrl.mIsHadTaskFinished = false;
}

// Addresses the fixed calendar sheet, not the scrolling reward list: day 5 with "Hook" gives
// ".../Calendar/Date5/Hook". Callers check the result for null.
engine::GameObject* DaliyBonusWindow::CalendarCell(int day, const char* part) const {
    return Child("Interface/SignInterface/Calendar/Date" + std::to_string(day) + "/" + part);
}

// Only marks the part, so several updates before the next redraw cost one drawing.
void DaliyBonusWindow::OnEvent_DailyBonusUpdate() { MarkDirty(kCalendar); }

// The argument is a set of bits, one for each part to rebuild or lay out again.
void DaliyBonusWindow::Redraw(unsigned parts) {
    // Items removed since the last redraw are destroyed first, before any grid is rebuilt or laid
    // out. Handles whose object is already gone are left out of the batch.
    if (!mLeaving.empty()) {
        std::vector<engine::GameObject*> leaving;
        for (const auto& item : mLeaving)
            if (engine::GameObject* go = item.get()) leaving.push_back(go);
        mLeaving.clear();
        engine::Runtime::Get().DestroyImmediateAll(leaving);
    }
    if (parts & kCalendar) DrawCalendar();
    // A rebuild ends with its own Reposition, so the layout bit matters only without the rebuild
    // bit. With both set, the list is rebuilt and laid out once.
    if (parts & kDailyTasks) BuildTaskList(mDailyTaskGrid.get(), true);
    else if (parts & kDailyLayout) Reposition(mDailyTaskGrid.get());
    if (parts & kInfiniteTasks) BuildTaskList(mInfiniteTaskGrid.get(), false);
    else if (parts & kInfiniteLayout) Reposition(mInfiniteTaskGrid.get());
}

// Rebuilds the reward list from nothing and updates the marks on the calendar sheet. At most one
// day is claimable, and only its item gets a click handler.
void DaliyBonusWindow::DrawCalendar() {
    // Looked up once here and reused for every hero reward in the loop.
    const std::string heroAtlas = HeroAtlas();
    // The handler comes off while its item still exists, because ClearGrid below destroys the item
    // at once.
    if (engine::GameObject* link = LinkGameObjs.get()) engine::ui::EventListener::Get(link)->onClick.Remove(linkToken_);
    LinkGameObjs.reset();
    linkToken_ = 0;
    ClearGrid(mGrid.get());
    DaliyGameObjs.clear();
    const auto& ctrl = DailyBonusCtrl::Instance();
    // The calendar has 31 days; a server count beyond it names days that cannot exist.
    const std::uint32_t days = std::min<std::uint32_t>(ctrl.mMaxDay, kCalendarDays);
    if (ctrl.mMaxDay > static_cast<std::uint32_t>(kCalendarDays))
        engine::Log::Warning("sign-in: the month has " + std::to_string(ctrl.mMaxDay) + " days; only " +
                             std::to_string(kCalendarDays) + " are shown");
    for (std::uint32_t d = 1; d <= days; ++d) {
        const std::uint32_t i = d - 1;
        const DailyBonusConfigInfo* row = ConfigReader::GetDailyBonusInfo(d);
        if (!row) {
            engine::Log::Warning("sign-in: no reward row for day " + std::to_string(d) + "; the day is skipped");
            continue;
        }
        engine::GameObject* item =
            mGrid ? LoadUiResource::AddChildObject(mGrid->transform(), GameDefine::GameConstDefine::LoadDailyPrizeUI)
                  : nullptr;
        if (!item) continue;
        // Numbers the items made, not the days: if day 3 has no row, the item for day 4 is named
        // "3" though its label says day 4.
        item->setName(std::to_string(DaliyGameObjs.size() + 1));
        SetText(item, "BG/Label", "Cumulative sign" + std::to_string(d) + "day");
        DaliyGameObjs.emplace_back(item);
        const int day = static_cast<int>(d);
        auto setCell = [this, day](const char* part, bool on) {
            if (engine::GameObject* cell = CalendarCell(day, part)) cell->SetActive(on);
        };
        // The zero-based index is compared with the count of days already signed. With 4 signed,
        // days 1 to 4 are done, day 5 is claimable if today is still open, and later days are not
        // reached. If today is used up, day 5 falls into the last branch.
        if (i < ctrl.mHadDay) {
            setCell("Hook", true);
            SetShown(item, "Done", true);
            SetShown(item, "NotDone", false);
            SetShown(item, "UnDone", false);
        } else if (i == ctrl.mHadDay && ctrl.mTodayCan) {
            setCell("Hook", false);
            SetShown(item, "Done", false);
            SetShown(item, "NotDone", true);
            SetShown(item, "UnDone", false);
            // Remembered with its token so that the next drawing can take the handler off again.
            LinkGameObjs = item;
            linkToken_ = engine::ui::EventListener::Get(item)->onClick.Add(
                [this](engine::GameObject* go) { OnDaliyGameObjsClick(go); });
        } else {
            setCell("Hook", false);
            SetShown(item, "Done", false);
            SetShown(item, "NotDone", false);
            SetShown(item, "UnDone", true);
        }
        const auto* ids = ListOf(row->n32ItemID);
        const auto* nums = ListOf(row->n32ItemNum);
        const auto* types = ListOf(row->n32Type);
        engine::GameObject* rewards = Find(item, "Grid");
        // The id list decides how many rewards are shown; counts and types are matched to it by
        // position.
        for (std::size_t j = 0; ids && j < ids->size(); ++j) {
            engine::GameObject* bonus =
                rewards ? LoadUiResource::AddChildObject(rewards->transform(), GameDefine::GameConstDefine::LoadDailyOneBonusUI)
                        : nullptr;
            if (!bonus) break;
            const std::string* num = At(nums, j);
            SetText(bonus, "Num", "x" + (num ? *num : std::string()));
            const std::string* type = At(types, j);
            // The type is compared as text. A missing or different type leaves the star and the
            // tip untouched.
            if (type && *type == "2") {
                setCell("Star", true);
                SetShown(bonus, "Tip", true);
            }
            // Unreadable text becomes -1, which lies in no range, so the cell shows the unknown
            // placeholder.
            const auto id = engine::text::ParseInt64((*ids)[j]);
            const RewardView view = DescribeReward(id.value_or(-1), heroAtlas);
            if (auto* sprite = bonus->GetComponent<engine::ui::Sprite>()) {
                // With no atlas named, the sprite keeps the one from its layout.
                if (!view.atlas.empty()) sprite->setAtlas(view.atlas);
                sprite->setSpriteName(view.sprite);
            }
            SetText(bonus, "Name", view.name);
        }
        // Laid out after the loop, when all rewards of the day are in the grid.
        if (auto* grid = rewards ? rewards->GetComponent<engine::ui::Grid>() : nullptr) grid->Reposition();
    }
    // Switches off the days the month does not have: with 30 days only day 31, with 31 days none.
    for (int d = static_cast<int>(days) + 1; d <= kCalendarDays; ++d)
        if (engine::GameObject* light = CalendarCell(d, "Light")) light->SetActive(false);
    Reposition(mGrid.get());
}

// Opens the purchase popup and then sends it one event for each reward, for both the sign-in and
// the tasks.
void DaliyBonusWindow::HandOffRewards(const std::vector<std::string>* ids, const std::vector<std::string>* nums) {
    EventCenter::Broadcast(EGameEvent::eGameEvent_PurchaseSuccessWindowEnter);
    // Left empty without a lookup, since the atlas is not among the values broadcast below.
    const std::string heroAtlas;
    for (std::size_t j = 0; ids && j < ids->size(); ++j) {
        const auto id = engine::text::ParseInt64((*ids)[j]);
        const std::string* numText = At(nums, j);
        const auto count = numText ? engine::text::ParseInt32(*numText) : std::nullopt;
        // A reward without a usable number is left out here, whereas the calendar would still show
        // it.
        if (!id || !count) {
            engine::Log::Warning("sign-in: reward " + (*ids)[j] + " has no readable id or count; not shown");
            continue;
        }
        const RewardView view = DescribeReward(*id, heroAtlas);
        if (!view.handOff) continue;
        // The argument types are spelled out to fix the event's signature; listeners have to take
        // these four.
        EventCenter::Broadcast<EPurchaseType, std::string, std::string, int>(
            EGameEvent::eGameEvent_PurchaseRuneSuccessWin, view.type, view.handOffName, view.handOffIcon, *count);
    }
}

void DaliyBonusWindow::OnDaliyGameObjsClick(engine::GameObject* go) {
    engine::Log::Debug("DaliyGameObjs" + (go ? go->name() : std::string()) + "clicked");
    auto& ctrl = DailyBonusCtrl::Instance();
    // The reward popup goes with the request: a second press shows and asks nothing.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_UserAskGetCLReward)) return;
    ctrl.AskGetAwards();
    // The claimable day is the one after those signed: with 4 signed, row 5. This matches the item
    // that DrawCalendar made clickable.
    const DailyBonusConfigInfo* row = ConfigReader::GetDailyBonusInfo(ctrl.mHadDay + 1);
    if (!row) return;
    HandOffRewards(ListOf(row->n32ItemID), ListOf(row->n32ItemNum));
}

// Only ever switches the label on; opening the daily tab switches it off.
void DaliyBonusWindow::ShowNewDailyMark() {
    auto& ctrl = DailyBonusCtrl::Instance();
    if ((ctrl.mIsHadNewDailyTask || ctrl.mIsHadTaskFinished) && mNewDailyLabel) mNewDailyLabel->SetActive(true);
}

void DaliyBonusWindow::OnEvent_DailyTaskUpdate() {
    ShowNewDailyMark();
    MarkDirty(kDailyTasks);
}

void DaliyBonusWindow::OnEvent_InfiniteTaskUpdate() { MarkDirty(kInfiniteTasks); }

// Destroys the old items, forgets their handles, then makes one item for each task. Null entries
// are skipped, and the layout is done once at the end.
void DaliyBonusWindow::BuildTaskList(engine::ui::Grid* grid, bool daily) {
    ClearGrid(grid);
    // Index 0 holds the daily items and index 1 the open-ended ones, here and in the other task
    // methods.
    mTaskItems[daily ? 0 : 1].clear();
    auto& ctrl = DailyBonusCtrl::Instance();
    for (const auto& [guid, task] : daily ? ctrl.mDailyTaskDic : ctrl.mInfiniteTaskDic)
        if (task) AddTaskItem(grid, daily, *task);
    Reposition(grid);
}

// Makes one item and registers it, but leaves the layout to the caller. Null means there was no
// grid or the item could not be made.
engine::GameObject* DaliyBonusWindow::AddTaskItem(engine::ui::Grid* grid, bool daily, const CTask& task) {
    if (!grid) return nullptr;
    engine::GameObject* item = LoadUiResource::AddChildObject(
        grid->transform(), daily ? GameDefine::GameConstDefine::LoadDailyTaskUI : GameDefine::GameConstDefine::LoadInfiniteTaskUI);
    if (!item) return nullptr;
    // OnTaskFinishBtnClick parses this name back into the task id, so it must stay a plain number.
    item->setName(std::to_string(task.mGuid));
    // Appends, so one task id can own several items.
    mTaskItems[daily ? 0 : 1][task.mGuid].emplace_back(item);
    SetText(item, "TaskName", task.mConfig ? task.mConfig->taskDesc : std::string());
    UpdateTaskToUI(item, task);
    return item;
}

// Sets the marks, the click handler and the progress text. A task still in progress, say 3 of 5,
// matches neither branch: only its text becomes "3/5".
void DaliyBonusWindow::UpdateTaskToUI(engine::GameObject* uiTask, const CTask& task) {
    if (!uiTask) return;
    const std::uint32_t max = task.mConfig ? task.mConfig->taskMaxCount : 0;
    std::uint32_t shown = task.mCurCount;
    auto* listener = engine::ui::EventListener::Get(uiTask);
    if (task.mCurCount == CTask::kRewarded) {
        SetShown(uiTask, "Complete", false);
        SetShown(uiTask, "Done", true);
        // A collected reward can no longer be asked for from this item.
        listener->onClick.Clear();
        // The marker value is no real progress; a collected task with a maximum of 5 reads "5/5"
        // instead of "4294967295/5".
        shown = max;
    } else if (task.mCurCount == max) {
        SetShown(uiTask, "Complete", true);
        SetShown(uiTask, "Done", false);
        // Clearing first keeps repeated updates from stacking handlers on the same item.
        listener->onClick.Clear();
        listener->onClick.Add([this](engine::GameObject* go) { OnTaskFinishBtnClick(go); });
    }
    SetText(uiTask, "ProgressLabel", std::to_string(shown) + "/" + std::to_string(max));
}

engine::GameObject* DaliyBonusWindow::GetTaskUiItem(std::uint32_t taskGuid) const {
    // The daily list first, each in the order its items were made.
    for (const auto& items : mTaskItems) {
        // Items that are hidden or already destroyed are passed over, and null means the task is
        // not on display.
        const auto it = items.find(taskGuid);
        if (it == items.end()) continue;
        for (const auto& item : it->second)
            if (engine::GameObject* go = item.get(); go && go->activeSelf()) return go;
    }
    return nullptr;
}

void DaliyBonusWindow::OnEvent_OneTaskAdd(std::shared_ptr<CTask> task) {
    if (!task || !task->mConfig) return;
    // Tasks of any other time type get no item.
    switch (task->mConfig->taskTimeType) {
        case TASK_TIME_TYPE::TTT_Daily:
            AddTaskItem(mDailyTaskGrid.get(), true, *task);
            // The item exists at once, but the grid is laid out at the next redraw, so several
            // additions share one layout.
            MarkDirty(kDailyLayout);
            break;
        case TASK_TIME_TYPE::TTT_Infinite:
            AddTaskItem(mInfiniteTaskGrid.get(), false, *task);
            MarkDirty(kInfiniteLayout);
            break;
        default: break;
    }
}

void DaliyBonusWindow::OnEvent_OneTaskUpdate(std::shared_ptr<CTask> task) {
    if (!task) return;
    engine::GameObject* item = GetTaskUiItem(task->mGuid);
    // A task that is not on display changes nothing here, not even the new-task label.
    if (!item) return;
    if (DailyBonusCtrl::Instance().mIsHadTaskFinished && mNewDailyLabel) mNewDailyLabel->SetActive(true);
    // Edits the item in place, so no part is marked dirty.
    UpdateTaskToUI(item, *task);
}

void DaliyBonusWindow::OnEvent_OneTaskDel(std::shared_ptr<CTask> task) {
    // The config is needed to tell which list the task belongs to.
    if (!task || !task->mConfig || !GetTaskUiItem(task->mGuid)) return;
    int list = -1;
    if (task->mConfig->taskTimeType == TASK_TIME_TYPE::TTT_Daily) list = 0;
    else if (task->mConfig->taskTimeType == TASK_TIME_TYPE::TTT_Infinite) list = 1;
    if (list < 0 || !(list == 0 ? mDailyTaskGrid : mInfiniteTaskGrid)) return;
    // Every item of the task leaves that list: hidden now, destroyed with the next frame's
    // redraw together with every other item that goes in that frame.
    auto& items = mTaskItems[list];
    if (const auto it = items.find(task->mGuid); it != items.end()) {
        for (const auto& item : it->second) {
            if (engine::GameObject* go = item.get()) {
                go->SetActive(false);
                mLeaving.emplace_back(go);
            }
        }
        // Erased last, since the loop above walks this entry. From here on GetTaskUiItem no longer
        // finds the task, while mLeaving keeps the handles until the redraw.
        items.erase(it);
    }
    MarkDirty(list == 0 ? kDailyLayout : kInfiniteLayout);
}

// The popup for a task follows this event, not the press, which only sends the request.
void DaliyBonusWindow::OnEvent_OneTaskRewards(std::shared_ptr<CTask> task) {
    if (!task || !task->mConfig || !GetTaskUiItem(task->mGuid)) return;
    HandOffRewards(ListOf(task->mConfig->n32ItemID), ListOf(task->mConfig->n32ItemNum));
}

void DaliyBonusWindow::OnTaskFinishBtnClick(engine::GameObject* go) {
    if (!go) return;
    engine::Log::Debug("DaliyGameObjs" + go->name() + "clicked");
    const auto guid = engine::text::ParseUInt32(go->name());
    if (!guid) return;
    // Taken only after the name has parsed, so a click that sends nothing does not close the
    // guard.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskOneTaskRewards)) return;
    GCToCS::AskOneTaskRewards msg;
    msg.set_task_guid(*guid);
    Network::NetworkManager::Instance().SendMsg(msg, static_cast<int>(GCToCS::eMsgToGSToCSFromGC_AskOneTaskRewards));
}

}  // namespace Vantrel::View
