/*
 * Runs lobby tutorial steps that wait for game events or for an answer to a dialog. A step is set
 * up in EnterTask, those with a goal call FinishTask when it is met, and ClearTask and the
 * destructor take the set-up away. The event steps share one pattern: subscribed_ is set on entry
 * and handed to DropListener on both ways out. Their callbacks are bound to the step object, so no
 * subscription may outlive it. The dialog step has button handlers in place of a subscription and
 * empties them for the same reason.
 */
#include "tutorial/steps/GuideClickButtonTask.h"

#include <string>

#include "GCToCS.pb.h"
#include "config/ConfigReader.h"
#include "core/AppShell.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/Runtime.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/steps/GuideSubscription.h"
#include "ui/ButtonOnPress.h"
#include "ui/GameUserModel.h"

namespace Vantrel::GuideDate {

namespace {
using ObjCb = Callback<engine::GameObject*>;
using IntCb = Callback<int>;
using RuneBagCb = Callback<std::uint32_t, int, std::int64_t>;
using RuneSlotCb = Callback<std::uint32_t, int, int>;
}  // namespace

// ---- effect over the absorb target

GuideClickButtonTask::~GuideClickButtonTask() { Unsubscribe(); }

void GuideClickButtonTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GuideLockTargetCanAbsorb,
                             ObjCb(this, &GuideClickButtonTask::OnCanAbsorb));
    EventCenter::AddListener(EGameEvent::eGameEvent_GuideLockTargetCanNotAbsorb,
                             ObjCb(this, &GuideClickButtonTask::OnCanNotAbsorb));
    subscribed_ = true;
    const GuideButtonClickInfo* row = ConfigReader::GuideButtonClickXmlDict().Find(mTaskId);
    if (!row) {
        FinishTask();
        return;
    }
    mTaskInfo = *row;
}

// Notices are dropped until EnterTask has copied a row. One effect serves every target: if notices
// name A and then B with no can-not-absorb between them, the effect made under A is moved under B
// instead of being made twice.
void GuideClickButtonTask::OnCanAbsorb(engine::GameObject* obj) {
    if (!obj || !mTaskInfo) return;
    if (!GameObjectEffect) GameObjectEffect = LoadUiResource::AddChildObject(obj->transform(), mTaskInfo->mEffects);
    engine::GameObject* fx = GameObjectEffect.get();
    if (!fx) return;
    fx->transform()->SetParent(obj->transform(), false);
    // Scale and position are set again after each move, so the effect sits at the new target's
    // origin whatever offset it had before.
    fx->transform()->setLocalScale(engine::Vector3::one());
    fx->transform()->setLocalPosition(engine::Vector3::zero());
}

// The object named is not looked at, since there is only one effect; ClearTask relies on this and
// passes null.
void GuideClickButtonTask::OnCanNotAbsorb(engine::GameObject* /*obj*/) {
    if (engine::GameObject* fx = GameObjectEffect.get()) engine::Destroy(fx);
    GameObjectEffect.reset();
}

void GuideClickButtonTask::Unsubscribe() {
    // Copied before the first call, which is given subscribed_ itself. The second removal must
    // start from the same value, whatever the first leaves in the flag, or one of the two
    // listeners could stay registered.
    bool other = subscribed_;
    DropListener(subscribed_, EGameEvent::eGameEvent_GuideLockTargetCanAbsorb,
                 ObjCb(this, &GuideClickButtonTask::OnCanAbsorb));
    DropListener(other, EGameEvent::eGameEvent_GuideLockTargetCanNotAbsorb,
                 ObjCb(this, &GuideClickButtonTask::OnCanNotAbsorb));
}

void GuideClickButtonTask::ClearTask() {
    isFinish = true;
    OnCanNotAbsorb(nullptr);
    Unsubscribe();
}

// ---- a hero owned

GuideGetHeroTask::~GuideGetHeroTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_CsGetNewHero, IntCb(this, &GuideGetHeroTask::OnNewHero));
}

void GuideGetHeroTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_CsGetNewHero, IntCb(this, &GuideGetHeroTask::OnNewHero));
    subscribed_ = true;
}

// The event carries only an id, so the hero is read from the model, which must already hold it. An
// unknown id or a hero with If_free set leaves the step waiting for a later notice.
void GuideGetHeroTask::OnNewHero(int goodsId) {
    const auto* hero = Model::GameUserModel::Instance().OwnedHeroInfoDict.Find(goodsId);
    if (hero && !hero->If_free) FinishTask();
}

void GuideGetHeroTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_CsGetNewHero, IntCb(this, &GuideGetHeroTask::OnNewHero));
    isFinish = true;
}

// ---- a rune bought

GuideGetRuneTask::~GuideGetRuneTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_RuneBagUpdate, RuneBagCb(this, &GuideGetRuneTask::OnRuneBag));
}

void GuideGetRuneTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneBagUpdate, RuneBagCb(this, &GuideGetRuneTask::OnRuneBag));
    subscribed_ = true;
}

// The arguments are not read: the first bag update after entry finishes the step, whichever rune
// it is about.
void GuideGetRuneTask::OnRuneBag(std::uint32_t, int, std::int64_t) { FinishTask(); }

void GuideGetRuneTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_RuneBagUpdate, RuneBagCb(this, &GuideGetRuneTask::OnRuneBag));
    isFinish = true;
}

// ---- a rune equipped

GuideEquipRuneTask::~GuideEquipRuneTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_RuneQuipUpdate, RuneSlotCb(this, &GuideEquipRuneTask::OnRuneSlot));
}

void GuideEquipRuneTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_RuneQuipUpdate, RuneSlotCb(this, &GuideEquipRuneTask::OnRuneSlot));
    subscribed_ = true;
}

void GuideEquipRuneTask::OnRuneSlot(std::uint32_t, int, int) { FinishTask(); }

void GuideEquipRuneTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_RuneQuipUpdate, RuneSlotCb(this, &GuideEquipRuneTask::OnRuneSlot));
    isFinish = true;
}

// ---- level

GuideLevelToBuyRuneTask::~GuideLevelToBuyRuneTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_ChangeUserLevel, Callback<>(this, &GuideLevelToBuyRuneTask::CheckLevel));
}

void GuideLevelToBuyRuneTask::EnterTask() {
    EventCenter::AddListener(EGameEvent::eGameEvent_ChangeUserLevel, Callback<>(this, &GuideLevelToBuyRuneTask::CheckLevel));
    subscribed_ = true;
    // The event reports changes only, so the present level is tested at once. The step can
    // therefore finish inside EnterTask: at level 3 it does, at level 2 it waits for the event.
    CheckLevel();
}

void GuideLevelToBuyRuneTask::CheckLevel() {
    if (Model::GameUserModel::Instance().UserLevel >= mLevelCanBuyRune) FinishTask();
}

void GuideLevelToBuyRuneTask::ClearTask() {
    DropListener(subscribed_, EGameEvent::eGameEvent_ChangeUserLevel, Callback<>(this, &GuideLevelToBuyRuneTask::CheckLevel));
    isFinish = true;
}

// ---- the second tutorial battle

GuideToAdGuideTask::~GuideToAdGuideTask() { DestroyDialog(); }

void GuideToAdGuideTask::EnterTask() {
    engine::GameObject* root = mRoot.get();
    engine::GameObject* dialog = LoadUiResource::AddChildObject(root ? root->transform() : nullptr, dialogPath);
    if (!dialog) return;
    mToAdGuide = dialog;
    auto hook = [&](const char* path, void (GuideToAdGuideTask::*handler)(int, bool)) -> ButtonOnPress* {
        engine::Transform* t = dialog->transform()->Find(path);
        ButtonOnPress* b = t ? t->gameObject()->GetComponent<ButtonOnPress>() : nullptr;
        if (b) b->AddListener(GuiBase::HandleOnPress(this, handler));
        else Debugger::LogError(std::string(dialogPath) + " has no button " + path);
        return b;
    };
    mGoButton = hook("GoBtn", &GuideToAdGuideTask::OnGo);
    mCancelButton = hook("CancelBtn", &GuideToAdGuideTask::OnCancel);
}

void GuideToAdGuideTask::OnGo(int, bool) {
    if (isFinish) return;
    // A tutorial battle asked for a moment ago still waits: the step goes on only with a request.
    if (!PressGuard::Take(GCToCS::eMsgToGSToCSFromGC_AskGuideBattle)) return;
    if (AppShell* app = AppShell::Current()) app->IsQuickBattle = true;
    constexpr auto type = GCToCS::AskCSCreateGuideBattle::second;
    Ctrl::UIGuideCtrl::Instance().GuideBattleType(static_cast<int>(type));
    CGLCtrl_GameLogic::Instance().AskCSToCreateGuideBattle(1001, type);
    // The dialog is left standing here for ClearTask or the destructor to remove, while OnCancel
    // removes it before finishing.
    FinishTask();
}

void GuideToAdGuideTask::OnCancel(int, bool) {
    if (isFinish) return;
    DestroyDialog();
    FinishTask();
}

// Reached from OnCancel, ClearTask and the destructor, so it may run more than once; the
// references are reset and a later call finds nothing. The handlers are emptied before the dialog
// is destroyed because they point at this step.
void GuideToAdGuideTask::DestroyDialog() {
    if (ButtonOnPress* b = mGoButton.get()) b->ClickHandler = {};
    if (ButtonOnPress* b = mCancelButton.get()) b->ClickHandler = {};
    mGoButton.reset();
    mCancelButton.reset();
    if (engine::GameObject* go = mToAdGuide.get()) engine::Destroy(go);
    mToAdGuide.reset();
}

void GuideToAdGuideTask::ClearTask() {
    DestroyDialog();
    isFinish = true;
}

}  // namespace Vantrel::GuideDate
