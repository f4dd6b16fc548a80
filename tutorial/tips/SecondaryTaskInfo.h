#pragma once
// One armed help tip of an ordinary battle, and the display of one of its showings.
#include <memory>
#include <vector>

#include "config/GuideTables.h"
#include "core/CEvent.h"
#include "core/CTools.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tutorial/tips/SecondaryTaskCheck.h"

namespace Vantrel::GuideDate {

class SecondaryTaskInfo;

// The tip's objects under the tip layout, switched on for one showing.
class SecondaryTaskEffect {
public:
    explicit SecondaryTaskEffect(SecondaryTaskInfo* tip);

    // Switches the tip's objects on and starts its time-out; without the layout, logs and
    // shows nothing.
    void Show();
    // Switches the objects off again, the last first.
    void Hide();
    // Sends the tip's end once its show time has passed.
    void OnUpdate();

    SecondaryTaskInfo* owner = nullptr;
    const GuideHelpData* helpData = nullptr;
    std::vector<engine::Ref<engine::GameObject>> objList;
    CTools::TimePoint timeStart{};
    bool isCheck = false;
    static inline engine::Ref<engine::GameObject> objParent;
};

class SecondaryTaskInfo : public std::enable_shared_from_this<SecondaryTaskInfo> {
public:
    static constexpr int endTaskBetween = -4;

    SecondaryTaskInfo() = default;
    ~SecondaryTaskInfo();
    SecondaryTaskInfo(const SecondaryTaskInfo&) = delete;
    SecondaryTaskInfo& operator=(const SecondaryTaskInfo&) = delete;

    // Stores the tip's values and row and starts the check its help id names.
    void InitTaskInfo(int taskId, int times, int matches);
    // Waits for the tip's start event.
    void OnEnter();
    void OnEventStart(const CEvent& evt);
    void OnEventEnd(const CEvent& evt);
    // Reports the tip as done to the scene server.
    void OnCommit();
    // The finished tip leaves the battle.
    void OnEnd();
    // Back to an empty tip: display switched off, check and event subscriptions dropped.
    void Clean();
    int GetTaskId() const { return sTaskId; }

    int sTaskId = 0;
    int sTimes = 0;
    int sMathches = 0;
    const GuideHelpData* data = nullptr;
    bool isFinish = false;
    bool repeatSaid = false;  // the server's list named the tip again, and the log said so
    std::unique_ptr<SecondaryTaskEffect> taskEffect;
    std::unique_ptr<SecondaryTaskCheckBase> curCheckBase;

private:
    EGameEvent StartEvent() const;
    EGameEvent EndEvent() const;
    void ListenStart(bool on);
    void ListenEnd(bool on);
    bool listeningStart_ = false;
    bool listeningEnd_ = false;
    EGameEvent startId_{}, endId_{};
};

}  // namespace Vantrel::GuideDate
