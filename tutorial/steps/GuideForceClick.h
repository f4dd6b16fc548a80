#pragma once
// A guide step that makes the player press one registered button: it darkens the screen
// with the mask's "Black" layer, lifts the button above it with a frame and its text, and
// finishes after the row's number of presses. Presses elsewhere land on the mask.
#include <optional>

#include "config/GuideTables.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tutorial/guide/GuideTaskBase.h"

class ButtonOnPress;

namespace Vantrel::GuideDate {

class GuideForceClick : public GuideTaskBase {
public:
    using GuideTaskBase::GuideTaskBase;
    ~GuideForceClick() override;

    void EnterTask() override;
    void ExcuseTask() override {}
    void FinishTask() override;
    void ClearTask() override;

    // True while the button is found and raised, `mType` is the row's trigger and `gObj`
    // is the button.
    bool IsGuideTrigger(ButtonTriggerType mType, const engine::GameObject* gObj) const;

    std::optional<GuideTaskInfo> mTaskInfo;
    engine::Ref<engine::GameObject> GuideEventButton;
    engine::Ref<engine::GameObject> LocalParent;
    engine::Ref<engine::GameObject> mBlack;
    engine::Ref<engine::GameObject> mAnchorObj;
    engine::Ref<engine::GameObject> mObj;
    engine::Ref<engine::GameObject> mGuideEffect;
    engine::Ref<ButtonOnPress> Click;
    int mTriggerCount = 0;

private:
    void SetUp();
    void OnButtonRegistered(engine::GameObject* obj);
    void OnPressed(int index, bool down);
    // Gives the button back to its window's parent, keeping its place on screen.
    void PutButtonBack();
    // Takes away what a set-up made (frame, effect, press component); the button stays.
    void DropMarks();
    bool subscribed_ = false;
    bool raised_ = false;
};

}  // namespace Vantrel::GuideDate
