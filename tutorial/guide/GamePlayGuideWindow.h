#pragma once
// The first-time guide's window: the guide mask layout, under which the steps of the
// chain's current row put their objects. It finds no widgets; each visible frame it ticks
// the running steps, and it builds a row's steps when the chain enters the row.
#include "config/GuideTaskType.h"
#include "ui/BaseWindow.h"

namespace Vantrel::View {

class GamePlayGuideWindow : public BaseWindow {
public:
    GamePlayGuideWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override {}
    void RealseWidget() override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void Update(float deltaTime) override;

private:
    void OnEnter();
    void OnBuildTask();
    void OnChildTaskFinish(GuideDate::GuideTaskType type, int id);
    void OnSdkLogOff();
    // Once per event, also when the layout went while shown (its hide then finds nothing
    // to take the listeners off).
    bool subscribed_ = false;
};

}  // namespace Vantrel::View
