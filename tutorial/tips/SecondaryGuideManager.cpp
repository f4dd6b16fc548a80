/*
 * Keeps the help tips still due in a battle and steers them by events. The server's counts must go
 * through InitFinishTask before InitTask arms the rows left unnamed, or a tip would be armed with
 * 0 before its real count is known; StartAllTask then enters the armed tips. Walks over taskDic
 * use a copy of its ids, because tips may be removed on the way.
 */
#include "tutorial/tips/SecondaryGuideManager.h"

#include <cstdint>

#include "config/ConfigReader.h"
#include "core/CEvent.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/ui/UICamera.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/tips/SecondaryTaskInfo.h"

namespace Vantrel::GuideDate {

std::vector<int> SecondaryGuideManager::ReversedIds() {
    std::vector<int> ids;
    ids.reserve(taskDic.Count());
    for (auto [id, tip] : taskDic) ids.push_back(id);
    return {ids.rbegin(), ids.rend()};
}

void SecondaryGuideManager::CleanAll() {
    for (int id : ReversedIds()) FinishTask(id);
    // Cleared last so that the next list starts afresh; a name left over would keep InitTask from
    // arming that tip.
    named_.clear();
}

void SecondaryGuideManager::InitFinishTask(int task, int matches) {
    const GuideHelpData* row = ConfigReader::GetGuideHelpInfo(task);
    // Only the table's tips are remembered: InitTask walks the table's rows, so an id no row
    // has would only make the list long.
    if (!row) return;
    // With helpMatches at 3, a count of 3 only names the tip, which stops InitTask from arming it
    // with 0; a count of 2 goes on to arm it.
    if (matches >= row->helpMatches) {
        named_.insert(task);
        return;
    }
    if (auto* armed = taskDic.Find(task)) {
        // A tip armed from this list is named already. Said once for each tip, however often
        // the list repeats it.
        if (!(*armed)->repeatSaid) {
            (*armed)->repeatSaid = true;
            Debugger::LogError("secondary guide repeat");
        }
        return;
    }
    named_.insert(task);
    auto tip = std::make_shared<SecondaryTaskInfo>();
    tip->InitTaskInfo(task, 0, matches);
    taskDic.Add(task, std::move(tip));
}

void SecondaryGuideManager::InitTask() {
    for (const auto& entry : ConfigReader::GuideHelpXmlInfoDict())
        if (!named_.count(entry.first)) InitFinishTask(entry.first, 0);
}

void SecondaryGuideManager::StartAllTask() {
    // Each id is looked up again, since entering one tip could already have removed another.
    for (int id : ReversedIds())
        if (auto* tip = taskDic.Find(id)) (*tip)->OnEnter();
}

void SecondaryGuideManager::FinishTask(int task) {
    auto* found = taskDic.Find(task);
    if (!found) return;
    // The local pointer keeps the tip alive past Remove. Removing before Clean means that a nested
    // call for the same id finds nothing and returns.
    std::shared_ptr<SecondaryTaskInfo> tip = *found;
    taskDic.Remove(task);
    if (tip) tip->Clean();
}

void SecondaryGuideManager::CommitTask(int task) { CGLCtrl_GameLogic::Instance().EmsgToss_GuideFinishStep(task, 3); }

void SecondaryGuideManager::SendTaskStartTag(const GuideHelpData* row) {
    if (!row) return;
    EventCenter::SendEvent(CEvent(static_cast<EGameEvent>(row->helpTriggerEvent)));
}

void SecondaryGuideManager::SendTaskEndTag(const GuideHelpData* row) {
    if (!row) return;
    // Added in 64 bits because the negative offset could overflow an int near INT32_MIN; a sum
    // below that range sends nothing. A trigger of 100 ends with event 96.
    const long long end = static_cast<long long>(row->helpTriggerEvent) + SecondaryTaskInfo::endTaskBetween;
    if (end < INT32_MIN) return;
    EventCenter::SendEvent(CEvent(static_cast<EGameEvent>(static_cast<int>(end))));
}

engine::GameObject* SecondaryGuideManager::CreateParentPrefab() {
    engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
    if (!cam) return nullptr;
    return LoadUiResource::LoadRes(cam->transform(), parentPath);
}

void SecondaryGuideManager::OnUpdate() {
    if (taskDic.Count() == 0) return;
    ids_.clear();
    for (auto [id, tip] : taskDic) ids_.push_back(id);
    for (auto it = ids_.rbegin(); it != ids_.rend(); ++it) {
        auto* tip = taskDic.Find(*it);
        if (tip && *tip && (*tip)->taskEffect) (*tip)->taskEffect->OnUpdate();
    }
}

}  // namespace Vantrel::GuideDate
