#pragma once
// The scene guide of the current map: whether it is a tutorial map and which one, the
// overlay and scene task of the first tutorial map, whether the battle tutorial is finished,
// and the tutorial's fake heroes (scripted opponents dressed as heroes).
#include <cstdint>
#include <memory>

#include "core/Dictionary.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::GuideDate {

enum class SceneGuideType { PrimaryGuide = 1, MiddleGuide = 2, NoGuide = 3 };

// The scene task of a tutorial map. It carries no steps: only its presence counts.
class SceneGuideTaskBase {
public:
    virtual ~SceneGuideTaskBase() = default;
    virtual void InitSceneTaskData() {}
    virtual void SetTaskStart(int /*step*/) {}
    virtual void OnUpdate() {}
    virtual void FinishCurrentTask() {}
    virtual void FinishReConnect() {}
};

// The scene task of map 1000.
class PrimaryGuideTask : public SceneGuideTaskBase {};

class SceneGuideTaskManager {
public:
    static constexpr const char* OverlayPath = "Guide/UINewsGuide";

    // The one manager, created on first use and kept for the rest of the process.
    static SceneGuideTaskManager& Instance();

    // Map 1000 the first tutorial, map 1005 the second, any other map none; read afresh
    // from the account's map id at every call.
    SceneGuideType IsNewsGuide() const;
    // Prepares the tutorial map: the scene task on map 1000, the overlay when none is live,
    // then the scene task's own preparation. False when there is no scene task.
    bool InitSenseTaskData();
    // Closes the lobby guide's step into the tutorial battle (-1004) and starts the step.
    void StartAsignedStep(int taskId);
    // A reconnect into a running tutorial at a later step: the scene task starts over.
    void ReConnectTask(int step);
    // Keeps the entity as a fake hero under its object id (a later one replaces it).
    void AddFakeHero(const std::shared_ptr<GameEntity::Ientity>& entity);

    std::unique_ptr<SceneGuideTaskBase> sceneGuideTask;
    Dictionary<std::uint64_t, std::weak_ptr<GameEntity::Ientity>> fakeHeroDic;
    bool hasFinishAllGuide = false;

private:
    SceneGuideTaskManager() = default;
};

}  // namespace Vantrel::GuideDate
