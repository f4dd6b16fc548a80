#include "tutorial/guide/GamePlayGuideWindow.h"

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "tutorial/guide/GamePlayGuideCtrl.h"
#include "tutorial/guide/GamePlayGuideModel.h"

namespace Vantrel::View {

using Model::GamePlayGuideModel;
using ChildFinishCb = Callback<GuideDate::GuideTaskType, int>;

GamePlayGuideWindow::GamePlayGuideWindow() {
    mScenesType = EScenesType::EST_None;
    mResName = GameDefine::GameConstDefine::UIGuideRestPath;
    mResident = true;
}

void GamePlayGuideWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_PlayGuideEnter, Callback<>(this, &GamePlayGuideWindow::OnEnter));
    EventCenter::AddListener(EGameEvent::eGameEvent_PlayGuideExit, Callback<>(this, &GamePlayGuideWindow::Hide));
}

void GamePlayGuideWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PlayGuideEnter, Callback<>(this, &GamePlayGuideWindow::OnEnter));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PlayGuideExit, Callback<>(this, &GamePlayGuideWindow::Hide));
}

// Shown: the listeners go on first, so that a step finishing while it is built moves the
// chain; then, when no step is listed, the current row is built.
void GamePlayGuideWindow::OnAddListener() {
    if (!subscribed_) {
        subscribed_ = true;
        EventCenter::AddListener(EGameEvent::eGameEvent_PlayTaskModelFinish,
                                 Callback<>(this, &GamePlayGuideWindow::OnBuildTask));
        EventCenter::AddListener(EGameEvent::eGameEvent_PlayChildTaskFinish,
                                 ChildFinishCb(this, &GamePlayGuideWindow::OnChildTaskFinish));
        EventCenter::AddListener(EGameEvent::eGameEvent_SdkLogOff,
                                 Callback<>(this, &GamePlayGuideWindow::OnSdkLogOff));
    }
    if (GamePlayGuideModel::Instance().GuideTaskExecuteList.empty()) OnBuildTask();
}

void GamePlayGuideWindow::OnRemoveListener() {
    if (!subscribed_) return;
    subscribed_ = false;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PlayTaskModelFinish,
                                Callback<>(this, &GamePlayGuideWindow::OnBuildTask));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PlayChildTaskFinish,
                                ChildFinishCb(this, &GamePlayGuideWindow::OnChildTaskFinish));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SdkLogOff, Callback<>(this, &GamePlayGuideWindow::OnSdkLogOff));
}

// Shown already (a module ended without a successor row, then the server's progress named
// the next one), the window builds the new current row all the same when it holds no step.
void GamePlayGuideWindow::OnEnter() {
    if (!IsVisible()) {
        Show();
        return;
    }
    if (GamePlayGuideModel::Instance().GuideTaskExecuteList.empty()) OnBuildTask();
}

void GamePlayGuideWindow::Update(float /*deltaTime*/) {
    auto& model = GamePlayGuideModel::Instance();
    model.ReleaseRetiredTasks();
    // Last to first; a tick that moved the chain on leaves indexes past the new end unused.
    for (std::size_t i = model.GuideTaskExecuteList.size(); i-- > 0;) {
        if (i >= model.GuideTaskExecuteList.size()) continue;
        GamePlayGuideModel::TaskPtr task = model.GuideTaskExecuteList[i];
        task->ExcuseTask();
    }
}

void GamePlayGuideWindow::OnBuildTask() {
    GamePlayGuideModel::Instance().BuildCurrentTask(mRoot.gameObject());
}

void GamePlayGuideWindow::OnChildTaskFinish(GuideDate::GuideTaskType type, int id) {
    GamePlayGuideModel::Instance().OnFinishChildTask(type, id);
}

void GamePlayGuideWindow::OnSdkLogOff() {
    auto& model = GamePlayGuideModel::Instance();
    model.GuideClearTask();
    model.ClearModelData();
    Ctrl::GamePlayGuideCtrl::Instance().Exit();
}

}  // namespace Vantrel::View
