#pragma once
// The battle tutorial of the current map: which guide the map has, whether the account has
// finished it, and where a reconnect resumes it.
#include "core/Singleton.h"

namespace Vantrel::GuideDate {

enum class SceneGuideType { PrimaryGuide = 1, MiddleGuide = 2, NoGuide = 3 };

class SceneGuideTaskManager : public Vantrel::Singleton<SceneGuideTaskManager> {
public:
    // The guide of the current map: map 1000 the first one, map 1005 the second, else none.
    SceneGuideType IsNewsGuide() const;
    // Prepares the battle tutorial of the current map.
    void InitSenseTaskData();
    // Starts the given step of the battle tutorial.
    void StartAsignedStep(int taskId);
    // Resumes the battle tutorial at a step after a reconnect.
    void ReConnectTask(int step);

    bool hasFinishAllGuide = false;
    bool senseTaskReady = false;
    int startedStep = 0;
    int reconnectStep = 0;
};

}  // namespace Vantrel::GuideDate
