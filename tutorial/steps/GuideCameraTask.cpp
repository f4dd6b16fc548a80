/*
 * Plays camera rows one after another: EnterTask puts up the mask and starts the row whose id is
 * the task id, and ExcuseTask moves to the row named by mGoon once the current one has had its
 * time. An id without a row ends the flight: PlayRow finishes the step and returns false, which
 * clears CameraMoving.
 */
#include "tutorial/steps/GuideCameraTask.h"

#include "battle/SmoothFollow.h"
#include "config/ConfigReader.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ValueTween.h"
#include "engine/ui/UICamera.h"

namespace Vantrel::GuideDate {

GuideCameraTask::~GuideCameraTask() {
    if (engine::GameObject* mask = objMark.get()) engine::Destroy(mask);
}

void GuideCameraTask::EnterTask() {
    engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
    if (cam) objMark = LoadUiResource::AddChildObject(cam->transform(), maskPath);
    SetCameraMoving(PlayRow());
    mUpTime = engine::Time::realtimeSinceStartup();
}

void GuideCameraTask::ExcuseTask() {
    if (!mCamInfo) return;
    const float now = engine::Time::realtimeSinceStartup();
    // mDurTime holds the row while mNextTime times the tween: with 3 and 2, the camera arrives
    // after 2 seconds and rests for 1 before the next row.
    if (now - mUpTime < mCamInfo->mDurTime) return;
    mNextId = mCamInfo->mGoon;
    SetCameraMoving(PlayRow());
    mUpTime = now;
}

bool GuideCameraTask::PlayRow() {
    const CameraMoveInfo* row = ConfigReader::GuideCameraMoveXmlInfoDict().Find(mNextId);
    if (!row) {
        // Emptied before FinishTask, so later ticks return at once.
        mCamInfo.reset();
        FinishTask();
        return false;
    }
    mCamInfo = *row;
    SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera();
    engine::GameObject* camera = follow ? follow->gameObject() : nullptr;
    if (camera) {
        engine::ValueTween::Stop(camera);
        camera->transform()->setPosition(row->mStartPos);
        // Skipped when the aim equals the start, which gives no direction to look in.
        if (row->mAspect - row->mStartPos != engine::Vector3::zero()) camera->transform()->LookAt(row->mAspect);
        engine::TweenOptions options;
        options.time = row->mNextTime;
        options.ease = engine::EaseType::Linear;
        engine::ValueTween::MoveTo(camera, row->mEndPos, options);
    }
    return true;
}

void GuideCameraTask::SetCameraMoving(bool moving) {
    if (SmoothFollow* follow = GameDefine::GameMethod::GetMainCamera()) follow->CameraMoving = moving;
}

void GuideCameraTask::ClearTask() {
    if (engine::GameObject* mask = objMark.get()) engine::Destroy(mask);
    objMark.reset();
    isFinish = true;
    mCamInfo.reset();
}

}  // namespace Vantrel::GuideDate
