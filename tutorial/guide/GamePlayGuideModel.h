#pragma once
// The first-time guide's module chain: the current "Config/taskmanager" row, the steps it
// runs, and the moves from a row to the next as its steps finish.
#include <memory>
#include <optional>
#include <vector>

#include "config/GuideTables.h"
#include "config/GuideTaskType.h"
#include "core/Singleton.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace engine {
class GameObject;
}

namespace Vantrel::Model {

class GamePlayGuideModel : public Vantrel::Singleton<GamePlayGuideModel> {
public:
    using TaskPtr = std::shared_ptr<GuideDate::GuideTaskBase>;

    // The current row becomes the first row, in file order, of the module; unchanged when
    // the table has no row of it.
    void StartModelTask(int module);
    // Builds the steps of the current row under `root` (each entered, then listed); a row
    // that does not exist builds nothing.
    void BuildCurrentTask(engine::GameObject* root);
    // A step reports that it finished: the row is left when it is the row's end step.
    void OnFinishChildTask(GuideDate::GuideTaskType type, int id);
    // Clears the current row's steps and goes on to its successor.
    void OnChangeToNextTask();
    // Clears every listed step, first to last, then empties the list.
    void GuideClearTask();
    // Empties the list without clearing its steps and forgets the current row's record.
    void ClearModelData();
    // Log-out: the steps are cleared (a raised button goes back to its window) and no row
    // is current, so the next account's progress builds its own.
    void Clear();
    // Whether a listed forced-click step has raised `gObj` for that kind of trigger.
    bool IsGuideTrigger(ButtonTriggerType mType, const engine::GameObject* gObj) const;
    // Releases the steps taken off the list since the last call. Steps are released only
    // here, outside any of their own calls, since a step's finish may empty the list
    // while the step is still running.
    void ReleaseRetiredTasks();

    int NowTaskId = 0;
    std::optional<GuideMgrInfo> GuideMgr;
    std::vector<TaskPtr> GuideTaskExecuteList;

private:
    struct Retired {
        TaskPtr task;
        bool cleared;
    };
    std::vector<Retired> retired_;
};

}  // namespace Vantrel::Model
