/*
 * Makes the player press one button by moving it under the dark mask layer and counting the
 * presses. SetUp does the work and may run several times: once on entry, and again whenever a
 * button with the row's name is registered. The button is only borrowed, so raised_ and
 * LocalParent record that it must go back to its window, which PutButtonBack does on a new set-up,
 * on finishing and on clearing. The frame, the effect and the press component belong to the step
 * and go in DropMarks.
 */
#include "tutorial/steps/GuideForceClick.h"

#include <string>

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "tutorial/steps/GuideSubscription.h"
#include "core/LoadUiResource.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::GuideDate {

namespace {
using ObjCb = Callback<engine::GameObject*>;

void DestroyNow(engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* go = ref.get()) engine::DestroyImmediate(go);
    ref.reset();
}

// Deactivated and activated again, so its widgets and scripts take their new place.
void Reactivate(engine::GameObject* go) {
    go->SetActive(false);
    go->SetActive(true);
}
}  // namespace

GuideForceClick::~GuideForceClick() {
    DropListener(subscribed_, EGameEvent::eGameEvent_UIGuideEvent, ObjCb(this, &GuideForceClick::OnButtonRegistered));
}

void GuideForceClick::EnterTask() {
    // Subscribed before the first SetUp, so a button that is not there yet can still start the
    // step when it registers.
    EventCenter::AddListener(EGameEvent::eGameEvent_UIGuideEvent, ObjCb(this, &GuideForceClick::OnButtonRegistered));
    subscribed_ = true;
    SetUp();
}

void GuideForceClick::OnButtonRegistered(engine::GameObject* obj) {
    if (isFinish || !obj || !mTaskInfo || obj->name() != mTaskInfo->BtnName) return;
    SetUp();
}

void GuideForceClick::SetUp() {
    const GuideTaskInfo* row = ConfigReader::GuideTaskXmlInfoDict().Find(mTaskId);
    if (!row) {
        Debugger::LogError("guide forced click " + std::to_string(mTaskId) + ": no such row");
        FinishTask();
        return;
    }
    // Filled before the button is looked up, because OnButtonRegistered compares names against it
    // while the step is still waiting.
    mTaskInfo = *row;
    engine::GameObject* button = Model::UIGuideModel::Instance().GetUiGuideButtonGameObject(row->BtnName);
    if (!button) {
        // Waits for the button's registration; meanwhile nothing is darkened.
        Debugger::Log("guide forced click " + std::to_string(mTaskId) + ": no button " + row->BtnName + " yet");
        return;
    }
    // A set-up run again (the button registered anew) replaces the earlier marks.
    PutButtonBack();
    // Like PutButtonBack, this works on the references of the earlier set-up, so both must run
    // before those are overwritten below. A press component left behind would count each press
    // twice.
    DropMarks();
    GuideEventButton = button;

    if (!row->GuideEffect.empty()) {
        if (engine::GameObject* fx = LoadUiResource::AddChildObject(button->transform(), row->GuideEffect)) mGuideEffect = fx;
    }
    engine::GameObject* root = mRoot.get();
    engine::Transform* blackT = root ? root->transform()->Find("Black") : nullptr;
    if (!blackT) {
        // Without the mask the button is left where it is, pressable as it always is.
        Debugger::LogError("guide forced click " + std::to_string(mTaskId) + ": the guide mask has no Black layer");
    } else {
        if (engine::GameObject* frame = LoadUiResource::AddChildObject(root->transform(), "Guide/" + row->PrefabName)) {
            if (engine::Transform* label = frame->transform()->Find("Anchor/Label"))
                if (auto* l = label->gameObject()->GetComponent<engine::ui::Label>()) l->setText(row->Text);
            if (engine::Transform* anchor = frame->transform()->Find("Anchor")) anchor->setLocalPosition(row->PosXYZ);
            frame->transform()->setLocalScale(engine::Vector3::one());
            mObj = frame;
        }
        mBlack = blackT->gameObject();
        // Noted before the button moves, since afterwards its parent is Black.
        engine::Transform* parent = button->transform()->parent();
        LocalParent = parent ? parent->gameObject() : nullptr;
        button->transform()->SetParent(blackT, true);
        // A zero mPos leaves the button where it was on screen; with (40, -20, 0) it is put at
        // that offset inside Black, at scale one.
        if (row->mPos != engine::Vector3::zero()) {
            button->transform()->setLocalScale(engine::Vector3::one());
            button->transform()->setLocalPosition(row->mPos);
        }
        raised_ = true;
        mBlack->SetActive(true);
        Reactivate(button);
    }
    // Presses are counted here for click rows alone. For another trigger type nothing is attached,
    // and the step only answers IsGuideTrigger.
    if (row->mBtnTriggerType == ButtonTriggerType::mTypeClick) {
        auto* press = button->AddComponent<ButtonOnPress>();
        press->AddListener(mTaskId, GuiBase::HandleOnPress(this, &GuideForceClick::OnPressed));
        Click = press;
    }
}

void GuideForceClick::OnPressed(int /*index*/, bool /*down*/) {
    if (!mTaskInfo) return;
    // With mTaskTimes 2 the first press makes 1 and waits, the second makes 2 and finishes. A
    // repeated set-up does not reset the count.
    ++mTriggerCount;
    if (mTriggerCount >= mTaskInfo->mTaskTimes) FinishTask();
}

bool GuideForceClick::IsGuideTrigger(ButtonTriggerType mType, const engine::GameObject* gObj) const {
    return raised_ && mTaskInfo && mType == mTaskInfo->mBtnTriggerType && gObj && GuideEventButton.get() == gObj;
}

void GuideForceClick::PutButtonBack() {
    // Clearing raised_ makes a second call do nothing, as when ClearTask follows FinishTask.
    if (!raised_) return;
    raised_ = false;
    engine::GameObject* button = GuideEventButton.get();
    engine::GameObject* parent = LocalParent.get();
    LocalParent.reset();
    if (!button) return;
    // A window whose layout went meanwhile has no parent to take it back: it goes with the mask.
    if (parent) button->transform()->SetParent(parent->transform(), true);
    Reactivate(button);
}

void GuideForceClick::DropMarks() {
    if (ButtonOnPress* press = Click.get()) {
        press->ClickHandler = {};
        engine::Destroy(press);
    }
    Click.reset();
    DestroyNow(mObj);
    DestroyNow(mAnchorObj);
    DestroyNow(mGuideEffect);
}

void GuideForceClick::FinishTask() {
    if (isFinish) return;
    // The button leaves the mask first, so the child count below no longer includes it. The frame
    // and the effect stay until ClearTask.
    PutButtonBack();
    // The mask stays only while it holds a raised button: a row that goes on after this
    // press must not leave the whole screen blocked.
    if (engine::GameObject* black = mBlack.get(); black && black->transform()->childCount() == 0) black->SetActive(false);
    GuideTaskBase::FinishTask();
}

void GuideForceClick::ClearTask() {
    PutButtonBack();
    DropMarks();
    // Hidden whatever it still holds, unlike in FinishTask, because the step is over.
    if (engine::GameObject* black = mBlack.get()) black->SetActive(false);
    DropListener(subscribed_, EGameEvent::eGameEvent_UIGuideEvent, ObjCb(this, &GuideForceClick::OnButtonRegistered));
    isFinish = true;
}

}  // namespace Vantrel::GuideDate
