#pragma once
// A guide step that flies the battle camera along chained "Config/Vidicon" rows under a
// letterbox mask, holding the camera off the hero until the flight is over.
#include <optional>

#include "config/GuideTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace Vantrel::GuideDate {

class GuideCameraTask : public GuideTaskBase {
public:
    static constexpr const char* maskPath = "Guis/Over/morvelin";

    GuideCameraTask(int taskId, GuideTaskType type, engine::GameObject* parent)
        : GuideTaskBase(taskId, type, parent), mNextId(taskId) {}
    ~GuideCameraTask() override;
    void EnterTask() override;
    void ExcuseTask() override;
    void ClearTask() override;

    int mNextId;
    std::optional<CameraMoveInfo> mCamInfo;
    engine::Ref<engine::GameObject> objMark;
    float mUpTime = 0;

private:
    // Plays row mNextId; false (and the step finished) when there is no such row.
    bool PlayRow();
    void SetCameraMoving(bool moving);
};

}  // namespace Vantrel::GuideDate
