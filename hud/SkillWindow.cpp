#include "hud/SkillWindow.h"

#include <cmath>

#include "battle/BuffManager.h"
#include "battle/EntityFSM.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "hud/CdCountDown.h"
#include "hud/GamePlayCtrl.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/GamePlayGuideModel.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/tips/SceneGuideTaskManager.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

using GameDefine::EFuryState;
using GameDefine::SkillType;
using GameEntity::Iselfplayer;
using GameEntity::PlayerManager;

using Hud::SetShown;

namespace {
std::shared_ptr<Iselfplayer> LocalShared() {
    PlayerManager* players = PlayerManager::Instance;
    return players ? players->LocalPlayer : nullptr;
}

void DestroyNow(engine::Ref<engine::GameObject>& go) {
    if (go) engine::DestroyImmediate(go.get());
    go.reset();
}
}  // namespace

SkillWindow::SkillWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::LoadSkillUI;
    mResident = false;
}

void SkillWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &SkillWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &SkillWindow::Hide));
}

void SkillWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &SkillWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &SkillWindow::Hide));
}

SkillType SkillWindow::GetSkillType(int btn) {
    switch (btn) {
        case BTN_SKILL_1: return SkillType::SKILL_TYPE1;
        case BTN_SKILL_2: return SkillType::SKILL_TYPE2;
        case BTN_SKILL_3: return SkillType::SKILL_TYPE3;
        case BTN_SKILL_4: return SkillType::SKILL_TYPE4;
        case BTN_SKILL_5: return SkillType::SKILL_TYPEABSORB1;
        case BTN_SKILL_6: return SkillType::SKILL_TYPEABSORB2;
        default: return SkillType::SKILL_NULL;
    }
}

int SkillWindow::GetBtnType(SkillType type) {
    switch (type) {
        case SkillType::SKILL_TYPE1: return BTN_SKILL_1;
        case SkillType::SKILL_TYPE2: return BTN_SKILL_2;
        case SkillType::SKILL_TYPE3: return BTN_SKILL_3;
        case SkillType::SKILL_TYPE4: return BTN_SKILL_4;
        case SkillType::SKILL_TYPEABSORB1: return BTN_SKILL_5;
        case SkillType::SKILL_TYPEABSORB2: return BTN_SKILL_6;
        default: return BTN_END;
    }
}

void SkillWindow::InitWidget() {
    for (Slot& s : mSlots) s = Slot{};
    engine::GameObject* adjust = Child("Adjust");
    const int count = adjust ? adjust->transform()->childCount() : 0;
    auto& guide = Ctrl::UIGuideCtrl::Instance();
    for (int n = 0; n < count && n < BTN_END; ++n) {
        const std::string path = "Adjust/Button_" + std::to_string(n);
        engine::GameObject* go = Child(path);
        if (!go) continue;
        Slot& slot = mSlots[static_cast<std::size_t>(n)];
        slot.button = go->GetComponent<ButtonOnPress>();
        if (n < SkillCount) {
            if (slot.button) {
                slot.button->AddListener(n, Callback<int, bool>(this, &SkillWindow::OnSkillBtnFunc));
                slot.button->AddListener(Callback<int, bool>(this, &SkillWindow::OnSkillPress),
                                         ButtonOnPress::EventType::PressType);
            }
            if (n == BTN_SKILL_1) guide.AddUiGuideEventBtn(go);
            slot.light = Child(path + "/Light");
            slot.icon = ChildComponent<engine::ui::Sprite>(path + "/CutBar_" + std::to_string(n));
            slot.selectPic = go->GetComponent<ButtonSelectPic>();
            if (slot.selectPic) slot.selectPic->state = ButtonSelectPic::SelectState::DisableState;
            slot.cd = go->GetComponent<CdCountDown>();
        } else {
            if (slot.button) slot.button->AddListener(n, Callback<int, bool>(this, &SkillWindow::OnCutBarBtnFunc));
            guide.AddUiGuideEventBtn(go);
        }
    }
    auto furyEffect = [&](int btn) -> engine::GameObject* {
        engine::GameObject* under = mSlots[static_cast<std::size_t>(btn)].button
                                        ? mSlots[static_cast<std::size_t>(btn)].button->gameObject()
                                        : nullptr;
        if (!under) return nullptr;
        engine::GameObject* fx = LoadUiResource::AddChildObject(under->transform(), GameDefine::GameConstDefine::FurySkillBtnEffect);
        if (fx) fx->transform()->setLocalPosition({0, 0, -10});
        return fx;
    };
    mEffect3 = furyEffect(BTN_SKILL_3);
    mEffect4 = furyEffect(BTN_SKILL_4);
    ChangeFuryState(EFuryState::eFuryNullState);
    if (GuideDate::SceneGuideTaskManager::Instance().IsNewsGuide() == GuideDate::SceneGuideType::NoGuide) {
        for (int btn : {BTN_SKILL_5, BTN_SKILL_6}) {
            Slot& slot = mSlots[static_cast<std::size_t>(btn)];
            if (slot.button) SetShown(slot.button->gameObject(), false);
            RemoveCdEndEffect(btn);
        }
    }
    for (int n = 0; n < SkillCount; ++n) {
        Slot& slot = mSlots[static_cast<std::size_t>(n)];
        if (!slot.cd) continue;
        slot.cd->CdCountDownEvent = Callback<CdCountDown*>(this, &SkillWindow::SkillCdEnd);
        if (slot.cd->running()) slot.cd->EndCdCountDown();
        slot.counting = false;
    }
    mCurSkillPress = -1;
    mTimePressStart = 0;
    mIsShowDes = false;
    mElapseTime = 0;
    silenced_ = false;
}

void SkillWindow::RealseWidget() {
    for (Slot& s : mSlots)
        if (s.cd) s.cd->CdCountDownEvent = nullptr;
    for (Slot& s : mSlots) s = Slot{};
}

void SkillWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_FuryStateInfo, Callback<EFuryState>(this, &SkillWindow::ChangeFuryState));
    EventCenter::AddListener(EGameEvent::eGameEvent_AbsorbResult,
                             Callback<int, std::string, bool>(this, &SkillWindow::OnAbsorbResult));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerSkillCD,
                             Callback<SkillType, float, float>(this, &SkillWindow::OnSkillCountDown));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerInit, Callback<>(this, &SkillWindow::OnLocalPlayerInit));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerSilence,
                             Callback<bool>(this, &SkillWindow::OnLocalPlayerSilence));
    // The local hero may have been made before the bar was shown.
    if (LocalShared()) OnLocalPlayerInit();
}

void SkillWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_FuryStateInfo,
                                Callback<EFuryState>(this, &SkillWindow::ChangeFuryState));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AbsorbResult,
                                Callback<int, std::string, bool>(this, &SkillWindow::OnAbsorbResult));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerSkillCD,
                                Callback<SkillType, float, float>(this, &SkillWindow::OnSkillCountDown));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerInit,
                                Callback<>(this, &SkillWindow::OnLocalPlayerInit));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerSilence,
                                Callback<bool>(this, &SkillWindow::OnLocalPlayerSilence));
}

void SkillWindow::OnDisable() {
    CloseTooltip();
    mIsShowDes = false;
}

// ---------------------------------------------------------------- events

void SkillWindow::ChangeFuryState(EFuryState state) {
    const bool running = state == EFuryState::eFuryRunState;
    for (int btn : {BTN_SKILL_1, BTN_SKILL_2})
        if (mSlots[static_cast<std::size_t>(btn)].button) SetShown(mSlots[static_cast<std::size_t>(btn)].button->gameObject(), !running);
    for (int btn : {BTN_SKILL_3, BTN_SKILL_4})
        if (mSlots[static_cast<std::size_t>(btn)].button) SetShown(mSlots[static_cast<std::size_t>(btn)].button->gameObject(), running);
    if (IsVisible()) Hud::Report("skill bar", running ? "fury skills" : "hero skills");
}

void SkillWindow::OnLocalPlayerInit() {
    auto hero = LocalShared();
    if (!hero) return;
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(hero->NpcGUIDType);
    if (!row) return;
    const int ids[] = {row->HeroSkillType1, row->HeroSkillType2, row->HeroSkillType3, row->HeroSkillType4};
    for (int n = 0; n < 4; ++n) {
        Slot& slot = mSlots[static_cast<std::size_t>(n)];
        const SkillManagerConfig* skill = ConfigReader::GetSkillManagerCfg(ids[n]);
        if (!skill) {
            // The button stays as the layout has it: empty.
            Debugger::Log("skill bar: no skill row " + std::to_string(ids[n]));
            continue;
        }
        if (slot.icon) slot.icon->setSpriteName(skill->skillIcon);
        slot.name = skill->name;
    }
    for (int btn : {BTN_SKILL_5, BTN_SKILL_6}) {
        Slot& slot = mSlots[static_cast<std::size_t>(btn)];
        if (slot.icon) {
            slot.icon->setSpriteName("");
            SetShown(slot.icon->gameObject(), false);
        }
    }
}

void SkillWindow::OnLocalPlayerSilence(bool silenced) {
    for (int n = 0; n < SkillCount; ++n)
        if (ButtonSelectPic* pic = mSlots[static_cast<std::size_t>(n)].selectPic.get()) pic->ShowSelectPic(silenced);
    if (silenced != silenced_) Hud::Report("skill bar", silenced ? "silenced" : "free");
    silenced_ = silenced;
}

void SkillWindow::OnSkillCountDown(SkillType type, float CDTime, float time) {
    const int btn = GetBtnType(type);
    if (btn == BTN_END) return;
    Slot& slot = mSlots[static_cast<std::size_t>(btn)];
    if (time > 0) {
        if (slot.counting || !slot.cd) return;
        RemoveCdEndEffect(btn);
        ShowPressEffect(btn);
        slot.cd->StartCdCountDown(CDTime, time);
        if (!slot.cd->running()) return;
        slot.counting = true;
        slot.shownSeconds = -1;
        ReportCooldowns();
        return;
    }
    if (slot.counting && slot.cd) {
        slot.cd->CdCountDownEvent = nullptr;
        slot.cd->EndCdCountDown();
        slot.cd->CdCountDownEvent = Callback<CdCountDown*>(this, &SkillWindow::SkillCdEnd);
        LeaveRunning(btn);
    }
}

void SkillWindow::SkillCdEnd(CdCountDown* cd) {
    for (int n = 0; n < SkillCount; ++n) {
        Slot& slot = mSlots[static_cast<std::size_t>(n)];
        if (slot.cd.get() == cd && slot.counting) {
            LeaveRunning(n);
            return;
        }
    }
}

void SkillWindow::LeaveRunning(int btn) {
    Slot& slot = mSlots[static_cast<std::size_t>(btn)];
    slot.counting = false;
    slot.shownSeconds = -1;
    ShowCdEndEffect(btn);
    if (Hud::Reporting()) Hud::Report(ReportName(btn), "ready");
}

void SkillWindow::OnAbsorbResult(int slotIndex, std::string spriteName, bool remove) {
    if (slotIndex != 0 && slotIndex != 1) return;
    const int btn = slotIndex == 0 ? BTN_SKILL_5 : BTN_SKILL_6;
    Slot& slot = mSlots[static_cast<std::size_t>(btn)];
    if (!remove && slot.icon) {
        LoadUiResource::ClearAllChild(slot.icon->transform());
        const std::string burst = std::string("effect/ui_effect/") + (slotIndex == 0 ? "soul_01_burst" : "soul_02_burst");
        LoadUiResource::AddChildObject(slot.icon->transform(), burst);
    }
    if (slot.icon) slot.icon->setSpriteName(spriteName);
    const bool shown = !spriteName.empty();
    if (slot.icon) SetShown(slot.icon->gameObject(), shown);
    if (slot.button) SetShown(slot.button->gameObject(), shown);
    if (!shown && slot.counting && slot.cd) {
        slot.cd->CdCountDownEvent = nullptr;
        slot.cd->EndCdCountDown();
        slot.cd->CdCountDownEvent = Callback<CdCountDown*>(this, &SkillWindow::SkillCdEnd);
        LeaveRunning(btn);
    }
    auto hero = LocalShared();
    const SkillType type = GetSkillType(btn);
    const int* base = hero ? hero->BaseSkillIdDic.Find(type) : nullptr;
    if (remove || !base || *base == 0 || !ConfigReader::GetSkillManagerCfg(*base)) RemoveCdEndEffect(btn);
    if (shown && base && *base != 0)
        if (const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(*base)) slot.name = row->name;
    Hud::Report(slotIndex == 0 ? "soul 1" : "soul 2", shown ? spriteName : std::string_view("empty"));
}

// ---------------------------------------------------------------- touches

void SkillWindow::OnSkillBtnFunc(int ie, bool) {
    if (mIsShowDes) {
        mIsShowDes = false;
        return;
    }
    Ctrl::GamePlayCtrl::Instance().showaudiotimeold = std::chrono::system_clock::now();
    auto hero = LocalShared();
    if (!hero || !hero->FSM || hero->IsDead()) return;
    if (Skill::BuffManager::Instance().isSelfHaveBuffType(Skill::BuffManager::chenmoID)) return;
    hero->SendPreparePlaySkill(GetSkillType(ie));
}

void SkillWindow::OnSkillPress(int ie, bool pressed) {
    if (pressed) {
        mTimePressStart = engine::Time::time();
        mCurSkillPress = ie;
        mIsShowDes = false;
        return;
    }
    CloseTooltip();
}

void SkillWindow::CloseTooltip() {
    if (mCurSkillPress == -1 && !mIsShowDes) return;
    auto hero = LocalShared();
    EventCenter::Broadcast<bool, SkillType, std::shared_ptr<GameEntity::Iplayer>>(
        EGameEvent::eGameEvent_SkillDescribleType, false, SkillType::SKILL_NULL, hero);
    mCurSkillPress = -1;
    mTimePressStart = 0;
}

void SkillWindow::OnCutBarBtnFunc(int ie, bool) {
    if (ie == BTN_AUTOFIGHT) {
        CGLCtrl_GameLogic::Instance().GameAutoFight();
        return;
    }
    if (ie != BTN_CHANGELOCK) return;
    auto hero = LocalShared();
    if (!hero) return;
    // While the guide has raised this button for a click, it cycles through the monsters.
    ButtonOnPress* button = mSlots[static_cast<std::size_t>(BTN_CHANGELOCK)].button.get();
    const bool guided = button && Model::GamePlayGuideModel::Instance().IsGuideTrigger(ButtonTriggerType::mTypeClick,
                                                                                       button->gameObject());
    auto candidates = guided ? GameDefine::GameMethod::GetMonsterEnemyItemListByRadius(*hero, 20)
                             : GameDefine::GameMethod::GetSoldierEnemyItemListByRadius(*hero, 20);
    if (candidates.empty()) return;
    if (mSyncLockSelIndex >= candidates.size()) mSyncLockSelIndex = 0;
    hero->SetSyncLockTarget(candidates[mSyncLockSelIndex]);
    ++mSyncLockSelIndex;
}

// ---------------------------------------------------------------- flashes

void SkillWindow::ShowPressEffect(int btn) {
    Slot& slot = mSlots[static_cast<std::size_t>(btn)];
    if (slot.pressEffect || !slot.button || (slot.cd && slot.cd->running())) return;
    engine::GameObject* fx =
        LoadUiResource::AddChildObject(slot.button->transform(), GameDefine::GameConstDefine::PressBtnEffect);
    if (!fx) return;
    fx->transform()->setLocalPosition(engine::Vector3::zero());
    fx->transform()->setLocalScale(engine::Vector3::one());
    slot.pressEffect = fx;
    slot.pressEffectTime = kFlashLife;
}

void SkillWindow::ShowCdEndEffect(int btn) {
    Slot& slot = mSlots[static_cast<std::size_t>(btn)];
    if (slot.cdEndEffect || !slot.button) return;
    engine::GameObject* fx = LoadUiResource::AddChildObject(slot.button->transform(), GameDefine::GameConstDefine::CdEndEffect);
    if (!fx) return;
    slot.cdEndEffect = fx;
    slot.cdEndEffectTime = kFlashLife;
}

void SkillWindow::RemoveCdEndEffect(int btn) { DestroyNow(mSlots[static_cast<std::size_t>(btn)].cdEndEffect); }

// ---------------------------------------------------------------- per frame

void SkillWindow::Update(float deltaTime) {
    if (mCurSkillPress != -1 && engine::Time::time() - mTimePressStart >= mTimeLimit) {
        EventCenter::Broadcast<bool, SkillType, std::shared_ptr<GameEntity::Iplayer>>(
            EGameEvent::eGameEvent_SkillDescribleType, true, GetSkillType(mCurSkillPress), LocalShared());
        mIsShowDes = true;
        mCurSkillPress = -1;
    }
    if (FingerLifted()) CloseTooltip();
    mElapseTime += deltaTime;
    if (mElapseTime > 0.2f) {
        mElapseTime = 0;
        Housekeeping();
    }
    ReportCooldowns();
}

bool SkillWindow::FingerLifted() {
    // A release outside the button closes the tooltip too: on a phone the first finger's
    // touch ending, elsewhere the left mouse button going up.
    if (!engine::Application::isMobilePlatform()) return engine::Input::GetMouseButtonUp(0);
    if (engine::Input::touchCount() == 0) return false;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

void SkillWindow::Housekeeping() {
    const float now = engine::Time::time();
    if (now - timePressCount >= 0.5f) {
        timePressCount = now;
        for (Slot& s : mSlots) {
            if (!s.pressEffect) continue;
            s.pressEffectTime -= 0.5f;
            if (s.pressEffectTime <= 0) DestroyNow(s.pressEffect);
        }
    }
    if (now - timeCount >= 0.5f) {
        timeCount = now;
        for (Slot& s : mSlots) {
            if (!s.cdEndEffect) continue;
            s.cdEndEffectTime -= 0.5f;
            if (s.cdEndEffectTime <= 0) DestroyNow(s.cdEndEffect);
        }
    }
    auto hero = LocalShared();
    if (!hero || hero->SkillIdDic.Count() == 0) return;
    for (int n = 0; n < SkillCount; ++n) {
        Slot& slot = mSlots[static_cast<std::size_t>(n)];
        const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(hero->GetSkillIdBySkillType(GetSkillType(n)));
        if (!row || !slot.light) continue;
        const bool blocked = (slot.cd && slot.cd->running()) || row->mpUse > hero->Mp || row->cpUse > hero->Cp ||
                             row->hpUse > hero->Hp;
        SetShown(slot.light.get(), !blocked);
    }
}

std::string SkillWindow::ReportName(int btn) const {
    const Slot& slot = mSlots[static_cast<std::size_t>(btn)];
    return "skill " + std::to_string(btn + 1) + (slot.name.empty() ? std::string() : " " + slot.name);
}

void SkillWindow::ReportCooldowns() {
    if (!Hud::Reporting()) return;
    for (int n = 0; n < SkillCount; ++n) {
        Slot& slot = mSlots[static_cast<std::size_t>(n)];
        if (!slot.counting || !slot.cd) continue;
        const int seconds = static_cast<int>(std::ceil(slot.cd->remaining()));
        if (seconds == slot.shownSeconds || seconds <= 0) continue;
        slot.shownSeconds = seconds;
        Hud::Report(ReportName(n), "cooling, " + std::to_string(seconds) + " s");
    }
}

}  // namespace Vantrel::View
