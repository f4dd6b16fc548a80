#include "tutorial/tips/SecondaryGuideManager.h"

#include "config/ConfigReader.h"
#include "core/Debugger.h"

namespace Vantrel::GuideDate {

void SecondaryGuideManager::CleanAll() {
    mTaskMatches.Clear();
    started = false;
}

void SecondaryGuideManager::InitFinishTask(int task, int matches) {
    const GuideHelpData* help = ConfigReader::GetGuideHelpInfo(task);
    if (!help || matches >= help->helpMatches) return;
    if (mTaskMatches.ContainsKey(task)) {
        Debugger::LogError("secondary guide repeat");
        return;
    }
    mTaskMatches.Add(task, matches);
}

void SecondaryGuideManager::InitTask() {
    for (const auto& entry : ConfigReader::GuideHelpXmlInfoDict())
        if (!mTaskMatches.ContainsKey(entry.first)) mTaskMatches.Add(entry.first, 0);
}

void SecondaryGuideManager::StartAllTask() { started = true; }

}  // namespace Vantrel::GuideDate
