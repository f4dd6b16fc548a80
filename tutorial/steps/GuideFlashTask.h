#pragma once
// Guide steps that change objects of the tutorial overlay: an animation (a move, a scale or
// a fade) of an overlay object or of a new one, and showing or hiding an overlay object.
#include <memory>

#include "config/CTaskBase.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Tween.h"
#include "tutorial/guide/GuideTaskBase.h"

namespace Vantrel::GuideDate {

// The object the row's path type names its objects under: the tutorial overlay, or none.
engine::Transform* GuideOverlayAnchor(UIPathType pathType);

class GuideFlashTask : public GuideTaskBase {
public:
    GuideFlashTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    ~GuideFlashTask() override;
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    const CFlashTask* flashTask = nullptr;
    engine::Ref<engine::GameObject> objFlash;
    engine::Ref<engine::ui::Tween> tween;
    bool orignalActive = false;
    engine::Vector3 orignalPos;

private:
    bool created_ = false;  // a new object (empty localpath), destroyed with the step
    int endToken_ = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class GuideShowObjTask : public GuideTaskBase {
public:
    GuideShowObjTask(int taskId, GuideTaskType type, engine::GameObject* parent);
    void EnterTask() override;
    void ExcuseTask() override {}
    void ClearTask() override;

    const CGameObjectShowTask* showTask = nullptr;
    engine::Ref<engine::GameObject> objShow;
};

}  // namespace Vantrel::GuideDate
