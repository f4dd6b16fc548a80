/*
 * Animates, shows or hides tutorial overlay objects as rows of the task tables tell. The
 * constructors fetch the row and resolve the object, so an overlay object must exist before the
 * step that uses it is built. EnterTask then starts the tween or sets the visibility, and
 * ClearTask settles the object's final state. A failed look-up leaves the object reference empty,
 * and the later calls then leave the scene alone.
 */
#include "tutorial/steps/GuideFlashTask.h"

#include <exception>
#include <string>

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/Runtime.h"
#include "tutorial/tips/UINewsGuide.h"

namespace Vantrel::GuideDate {

namespace {
engine::ui::TweenMethod Easing(int form) {
    switch (form) {
        case 1: return engine::ui::TweenMethod::EaseIn;
        case 2: return engine::ui::TweenMethod::EaseOut;
        case 3: return engine::ui::TweenMethod::EaseInOut;
        case 4: return engine::ui::TweenMethod::BounceIn;
        case 5: return engine::ui::TweenMethod::BounceOut;
        default: return engine::ui::TweenMethod::Linear;
    }
}
// Numbers other than 1 and 2 give Once, the only style under which GuideFlashTask finishes by
// itself.
engine::ui::TweenStyle Style(int style) {
    switch (style) {
        case 1: return engine::ui::TweenStyle::Loop;
        case 2: return engine::ui::TweenStyle::PingPong;
        default: return engine::ui::TweenStyle::Once;
    }
}
}  // namespace

engine::Transform* GuideOverlayAnchor(UIPathType pathType) {
    if (pathType != UIPathType::UIGuideType) return nullptr;
    ::UINewsGuide* overlay = ::UINewsGuide::Instance.get();
    return overlay ? overlay->transform() : nullptr;
}

// ---- animation

GuideFlashTask::GuideFlashTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), flashTask(ConfigReader::GetFlashTaskInfo(taskId)) {
    if (!flashTask) {
        Debugger::LogError("GuideFlashTask cannot find the task id " + std::to_string(taskId));
        return;
    }
    engine::Transform* anchor = GuideOverlayAnchor(flashTask->PathType);
    if (!anchor) Debugger::LogError("GuideFlashTask " + std::to_string(taskId) + ": no anchor object");
    engine::GameObject* obj = nullptr;
    // An empty UiPath asks for a new object from the prefab, which this step owns and records in
    // created_. Otherwise the object is borrowed from the overlay and must not be destroyed here.
    if (flashTask->UiPath.empty()) {
        obj = LoadUiResource::AddChildObject(anchor, flashTask->PrefabPath);
        created_ = obj != nullptr;
    } else if (anchor) {
        engine::Transform* t = anchor->Find(flashTask->UiPath);
        obj = t ? t->gameObject() : nullptr;
    }
    if (!obj) return;
    objFlash = obj;
    obj->transform()->setLocalPosition(flashTask->StartPos);
    obj->transform()->setLocalScale(engine::Vector3::one());
    // Read before SetActive(true) below, so ClearTask can hide an object again that was hidden
    // before the step.
    orignalActive = obj->activeSelf();
    orignalPos = obj->transform()->localPosition();
    obj->SetActive(true);
}

GuideFlashTask::~GuideFlashTask() {
    *alive_ = false;
    if (created_)
        if (engine::GameObject* go = objFlash.get()) engine::Destroy(go);
}

void GuideFlashTask::EnterTask() {
    engine::GameObject* obj = objFlash.get();
    if (!flashTask || !obj) return;
    engine::ui::Tween* t = nullptr;
    // The targets are texts of the table: one that does not read animates nothing.
    try {
        switch (flashTask->Type) {
            case FlashType::FlashMove:
                t = engine::ui::TweenPosition::Begin(obj, flashTask->During,
                                                     GameDefine::GameMethod::ResolveToVector3(flashTask->TargetEffect, ';'));
                break;
            case FlashType::FlashScale:
                t = engine::ui::TweenScale::Begin(obj, flashTask->During,
                                                  GameDefine::GameMethod::ResolveToVector3(flashTask->TargetEffect, ';'));
                break;
            case FlashType::FlashAlpha:
                // The zero-length tween comes first to set the starting alpha, and the timed one
                // runs on from there: StartEffect "0" with TargetEffect "1" fades the object in.
                engine::ui::TweenAlpha::Begin(obj, 0, static_cast<float>(GameDefine::GameMethod::ToInt(flashTask->StartEffect)));
                t = engine::ui::TweenAlpha::Begin(obj, flashTask->During,
                                                  static_cast<float>(GameDefine::GameMethod::ToInt(flashTask->TargetEffect)));
                break;
            default: return;
        }
    } catch (const std::exception& e) {
        Debugger::LogError("GuideFlashTask " + std::to_string(mTaskId) + ": " + e.what());
        return;
    }
    if (!t) return;
    t->method = Easing(flashTask->EffectType);
    t->style = Style(flashTask->Style);
    tween = t;
    // Loop and PingPong have no end to wait for, so no callback is added and the step runs until
    // ClearTask.
    if (t->style == engine::ui::TweenStyle::Once) {
        // The callback captures a raw this, and the destructor does not take it off the tween. It
        // therefore tests a flag shared with the step, which the destructor turns false; the weak
        // pointer covers the flag itself being gone.
        std::weak_ptr<bool> alive = alive_;
        endToken_ = t->onFinished.AddOnce([this, alive](engine::ui::Tween*) {
            if (!alive.expired() && *alive.lock()) FinishTask();
        });
    }
}

void GuideFlashTask::ClearTask() {
    isFinish = true;
    if (engine::ui::Tween* t = tween.get(); t && endToken_ >= 0) t->onFinished.Remove(endToken_);
    endToken_ = -1;
    engine::GameObject* obj = objFlash.get();
    if (!obj || !flashTask) return;
    if (created_) {
        engine::Destroy(obj);
        objFlash.reset();
    } else if (flashTask->OverReset == 1) {
        // The tween is stopped first, or it could go on moving the object away from the restored
        // place. Only borrowed objects get here, and only with OverReset 1.
        if (engine::ui::Tween* t = tween.get()) t->setEnabled(false);
        obj->SetActive(orignalActive);
        obj->transform()->setLocalPosition(orignalPos);
    }
}

// ---- show or hide

GuideShowObjTask::GuideShowObjTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), showTask(ConfigReader::GetObjShowTaskInfo(taskId)) {
    if (!showTask) {
        Debugger::LogError("GuideShowObjTask cannot find the task id " + std::to_string(taskId));
        return;
    }
    engine::Transform* anchor = GuideOverlayAnchor(showTask->PathType);
    if (!anchor) {
        Debugger::LogError("GuideShowObjTask " + std::to_string(taskId) + ": no anchor object");
        return;
    }
    engine::Transform* t = anchor->Find(showTask->Path);
    if (!t) {
        Debugger::LogError("GuideShowObjTask cannot find the object of task id " + std::to_string(taskId));
        return;
    }
    objShow = t->gameObject();
}

void GuideShowObjTask::EnterTask() {
    // A StartShow other than 1 hides the object. With StartShow 1 and EndShow 0 it is visible
    // while the step runs and hidden by ClearTask; nothing in this class calls FinishTask.
    if (engine::GameObject* obj = objShow.get(); obj && showTask) obj->SetActive(showTask->StartShow == 1);
}

void GuideShowObjTask::ClearTask() {
    if (engine::GameObject* obj = objShow.get(); obj && showTask) obj->SetActive(showTask->EndShow == 1);
    isFinish = true;
}

}  // namespace Vantrel::GuideDate
