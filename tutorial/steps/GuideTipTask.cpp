/*
 * Puts tutorial messages on screen or plays them, each step working from the table row of its task
 * id. Title and pop-up read their row and build their object in EnterTask; the reward, voice and
 * blocked-area steps look theirs up in the constructor. Title, pop-up and reward release their
 * object through DestroyLater in both ClearTask and the destructor, so a step may be destroyed
 * with or without a clear before it.
 */
#include "tutorial/steps/GuideTipTask.h"

#include <string>

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "core/ResourcesManager.h"
#include "engine/Audio.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"

namespace Vantrel::GuideDate {

namespace {
// An object that is already gone gives null from get and is skipped; the reset makes a second call
// do nothing.
void DestroyLater(engine::Ref<engine::GameObject>& ref) {
    if (engine::GameObject* go = ref.get()) engine::Destroy(go);
    ref.reset();
}

// Null comes back when there is no UI camera or the prefab does not load, and the callers then
// keep an empty reference.
engine::GameObject* UnderUiCamera(const std::string& path, engine::Vector3 at) {
    engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
    if (!cam) return nullptr;
    engine::GameObject* go = LoadUiResource::AddChildObject(cam->transform(), path);
    if (!go) return nullptr;
    // Position and scale are local, so they are set once the object hangs under the camera.
    go->transform()->setLocalPosition(at);
    go->transform()->setLocalScale(engine::Vector3::one());
    return go;
}

// Needs a root that is not null; a missing child or a child without a Label is passed over.
void SetLabel(engine::GameObject* root, const char* child, const std::string& text) {
    engine::Transform* t = root->transform()->Find(child);
    if (auto* label = t ? t->gameObject()->GetComponent<engine::ui::Label>() : nullptr) label->setText(text);
}
}  // namespace

// ---- title

GuideTipTask::~GuideTipTask() { DestroyLater(mObjTip); }

void GuideTipTask::EnterTask() {
    const GuideTitleInfo* row = ConfigReader::GuideTitleInfoXmlInfoDict().Find(mTaskId);
    // Without a row there is nothing to show, so the step finishes at once.
    if (!row) {
        FinishTask();
        return;
    }
    if (engine::GameObject* go = UnderUiCamera(row->mSite, row->LabelPos)) {
        SetLabel(go, "Label", row->mContent);
        mObjTip = go;
    }
}

void GuideTipTask::ClearTask() {
    isFinish = true;
    DestroyLater(mObjTip);
}

// ---- pop-up

GuidePopTipTask::~GuidePopTipTask() { DestroyLater(mObjTip); }

void GuidePopTipTask::EnterTask() {
    const PopTipskInfo* row = ConfigReader::GuidePopTipTaskXmlDict().Find(mTaskId);
    if (!row) {
        FinishTask();
        return;
    }
    PopTask = *row;
    if (engine::GameObject* go = UnderUiCamera(row->mResPath, row->mSitePos)) {
        SetLabel(go, "Text", row->mTip);
        if (auto* grow = engine::ui::TweenScale::Begin(go, row->mTime, row->mRate))
            grow->method = engine::ui::TweenMethod::BounceIn;
        mObjTip = go;
    }
}

void GuidePopTipTask::ClearTask() {
    isFinish = true;
    DestroyLater(mObjTip);
    PopTask.reset();
}

// ---- reward effect

GuideRewardTask::GuideRewardTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), rewardTask(ConfigReader::GetRewardTaskInfo(taskId)) {
    if (!rewardTask) return;
    engine::GameObject* effect = LoadUiResource::AddChildObject(nullptr, rewardTask->EffectPath);
    if (!effect) return;
    // The reference is taken before the placing, so ClearTask and the destructor can remove the
    // effect wherever it ends up.
    objEffect = effect;
    // A zero EffectPos means on the hero: the effect becomes a child of the hero's model, at its
    // origin. With no hero or model it keeps the parent it was loaded under and sits at local
    // zero. Any other value, such as (3, 0, 5), is set as the local position without regard to the
    // hero.
    if (rewardTask->EffectPos == engine::Vector3::zero()) {
        auto hero = GameEntity::PlayerManager::Instance ? GameEntity::PlayerManager::Instance->LocalPlayer : nullptr;
        if (engine::GameObject* model = hero ? hero->realObject.get() : nullptr)
            effect->transform()->SetParent(model->transform(), false);
        effect->transform()->setLocalPosition(engine::Vector3::zero());
    } else {
        effect->transform()->setLocalPosition(rewardTask->EffectPos);
    }
}

GuideRewardTask::~GuideRewardTask() { DestroyLater(objEffect); }

void GuideRewardTask::ClearTask() {
    isFinish = true;
    DestroyLater(objEffect);
}

// ---- voice

GuideVoiceTask::GuideVoiceTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), voiceTask(ConfigReader::GetVoiceTaskInfo(taskId)) {
    if (!voiceTask) Debugger::LogError("GuideVoiceTask " + std::to_string(taskId) + ": no such task id");
}

void GuideVoiceTask::EnterTask() {
    if (!voiceTask) return;
    auto unit = Resource::ResourcesManager::Instance().loadImmediate(voiceTask->VoicePath, Resource::ResourceType::ASSET,
                                                                     "Resources");
    // A failed load still makes the call, with a null clip.
    AudioManager::Instance().PlayGuideVoice(unit ? unit->AssetAs<engine::AudioClip>() : nullptr);
}

void GuideVoiceTask::ClearTask() {
    isFinish = true;
    AudioManager::Instance().StopGuideVoice();
}

// ---- blocked area

GuideObstructTask::GuideObstructTask(int taskId, GuideTaskType type, engine::GameObject* parent)
    : GuideTaskBase(taskId, type, parent), obsTask(ConfigReader::GetObstructTaskInfo(taskId)) {
    if (!obsTask) Debugger::LogError("GuideObstructTask cannot find the task id " + std::to_string(taskId));
    if (GameEntity::PlayerManager::Instance) player = GameEntity::PlayerManager::Instance->LocalPlayer;
}

void GuideObstructTask::ClearTask() {
    isFinish = true;
    DestroyLater(objTip);
}

}  // namespace Vantrel::GuideDate
