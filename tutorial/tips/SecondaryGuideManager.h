#pragma once
// The in-battle help tips: which help tasks are armed and how often each has been shown.
#include <cstdint>

#include "core/Dictionary.h"
#include "core/Singleton.h"

namespace Vantrel::GuideDate {

class SecondaryGuideManager : public Vantrel::Singleton<SecondaryGuideManager> {
public:
    // Finishes every pending help task.
    void CleanAll();
    // Registers a help task with how many battles it has been shown in; not when the help
    // table lacks it, when it has been shown its full number of battles, or twice.
    void InitFinishTask(int task, int matches);
    // Registers every other help task of the table with a count of 0.
    void InitTask();
    // Enters every registered help task.
    void StartAllTask();

    Dictionary<int, int> mTaskMatches;  // help task -> battles shown
    bool started = false;
};

}  // namespace Vantrel::GuideDate
