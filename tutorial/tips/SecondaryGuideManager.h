#pragma once
// The in-battle help tips of ordinary battles: the server names how many matches each tip
// has been offered in, the manager arms the tips still due, shows them while their
// situations last (or for their show time) and reports a tip done once shown enough.
#include <memory>
#include <unordered_set>
#include <vector>

#include "config/GuideTables.h"
#include "core/Dictionary.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace Vantrel::GuideDate {

class SecondaryTaskInfo;

class SecondaryGuideManager : public Vantrel::Singleton<SecondaryGuideManager> {
public:
    static constexpr const char* parentPath = "Guide/SecondaryBoot";

    // Finishes every armed tip, the last armed first.
    void CleanAll();
    // Arms a tip with the server's match count; not when the table lacks it, when the count
    // has reached the row's tipmatches, or when it is armed already (logged).
    void InitFinishTask(int task, int matches);
    // Arms, with a count of 0, every row the server's list did not name.
    void InitTask();
    // Every armed tip waits for its start event.
    void StartAllTask();
    // The tip leaves the battle.
    void FinishTask(int task);
    // Reports the tip done (GCToSS.StepID {help id, 3}).
    void CommitTask(int task);
    void SendTaskStartTag(const GuideHelpData* row);
    void SendTaskEndTag(const GuideHelpData* row);
    // The tip layout under the UI camera, loaded once and reused while it lives.
    engine::GameObject* CreateParentPrefab();
    // Every frame: the showings whose time is up end.
    void OnUpdate();

    Dictionary<int, std::shared_ptr<SecondaryTaskInfo>> taskDic;

private:
    std::vector<int> ReversedIds();
    std::unordered_set<int> named_;  // tips the server's last list named
    std::vector<int> ids_;           // reused by every frame's walk
};

}  // namespace Vantrel::GuideDate
