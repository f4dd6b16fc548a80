/*
 * Fills the main battle HUD from two directions: bus events refresh the score strip, the portrait,
 * the locked target and the passive icon, while Update polls what changes with time, namely both
 * bases' health, the fury drain, the match clock and the passive cool-down. InitWidget comes
 * first, as it finds the widgets the handlers write to and resets the state they share. Many
 * handlers take their values from the local hero or the score table and not from the event, so
 * that data has to be current before the event goes out.
 */
#include "hud/GamePlayWindow.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleingData.h"
#include "battle/EntityFSM.h"
#include "battle/EntityManager.h"
#include "battle/Iselfplayer.h"
#include "battle/MsgInfoManager.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/GameTimeData.h"
#include "core/LoadUiResource.h"
#include "core/PressGuard.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/AltarManager.h"
#include "hud/GamePlayCtrl.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "hud/XueTiaoUI.h"
#include "net/CGLCtrl_GameLogic.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

using GameDefine::EFuryState;
using GameEntity::EntityCampType;
using GameEntity::EntityManager;
using GameEntity::EntityType;
using GameEntity::ENPCCateChild;
using GameEntity::Ientity;
using GameEntity::Iselfplayer;
using GameEntity::PlayerManager;
using engine::ui::Label;
using engine::ui::Sprite;

using Hud::SetShown;

namespace {

// Finds the score row of the local hero through the camp table that holds its GUID. The result is
// null while hero, camp or row is missing, and the record handlers then leave their label as it
// is.
const HeroBattleInfo* LocalRow() {
    const Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return nullptr;
    BattleingData::Table* camp = BattleingData::Instance().GetCamp(hero->GameObjGUID);
    return camp ? camp->Find(hero->GameObjGUID) : nullptr;
}

// Fill for a bar: 30 of 120 gives 0.25. A maximum of 0 or a quotient that is not finite gives an
// empty bar. The result is not clamped, so 150 of 100 gives 1.5.
float Ratio(float a, float b) { return b != 0 && std::isfinite(a / b) ? a / b : 0; }

// Whole percent of a fill, for the report.
std::string Percent(float fill) {
    std::string s;
    Hud::AppendInt(s, Hud::WholeNumber(std::lround(fill * 100)));
    s += '%';
    return s;
}

// The name a player reads for a unit: a hero's nickname, an NPC's name.
std::string DisplayName(const Ientity& e) {
    if (auto* hero = dynamic_cast<const GameEntity::Iplayer*>(&e); hero && !hero->GameUserNick.empty())
        return hero->GameUserNick;
    if (const NpcConfigInfo* npc = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(e.ObjTypeID))) return npc->NpcName;
    return e.ModelName;
}

void Bind(ButtonOnPress* b, GamePlayWindow* self, void (GamePlayWindow::*m)(int, bool),
          ButtonOnPress::EventType type = ButtonOnPress::EventType::ClickType) {
    if (b) b->AddListener(Callback<int, bool>(self, m), type);
}
}  // namespace

GamePlayWindow::GamePlayWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::LoadGameMainUI;
    mResident = false;
}

// These two listeners stay from Init to Realse, apart from those in OnAddListener, because the
// enter event is what shows the window and must reach it while it is hidden.
void GamePlayWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &GamePlayWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &GamePlayWindow::Exit));
}

void GamePlayWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &GamePlayWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &GamePlayWindow::Exit));
}

void GamePlayWindow::InitWidget() {
    // Restarts the idle count, so that PlayAudioShow does not count time from before the HUD was
    // loaded.
    Ctrl::GamePlayCtrl::Instance().showaudiotimeold = std::chrono::system_clock::now();
    CPLabel = ChildComponent<Label>("GameRecord/Panel/CP/CpLabel");
    TimeLabel = ChildComponent<Label>("GameRecord/Panel/Time/TimeLabel");
    DeadLabel = ChildComponent<Label>("GameRecord/Panel/Dead/DeadLabel");
    KillLabel = ChildComponent<Label>("GameRecord/Panel/Kill/KillLabel");
    AssistLabel = ChildComponent<Label>("GameRecord/Panel/Assists/AssistsLabel");
    spriteHomeBaseA = ChildComponent<Sprite>("GameRecord/Panel/ElfLifeBar/xts");
    spriteHomeBaseB = ChildComponent<Sprite>("GameRecord/Panel/UndeadLifeBar/xts");
    BattleInfo = Child("ExtraButton/Adjust/InfoBtn");
    ShopInfo = Child("ExtraButton/Adjust/ShopBtn");
    engine::GameObject* lockHead = Child("LockPhoto/Adjust/Head");
    mLockRoot = lockHead ? lockHead->transform() : nullptr;
    spriteLock = ChildComponent<Sprite>("LockPhoto/Adjust/Head");
    spriteLockBg2 = ChildComponent<Sprite>("LockPhoto/Adjust/Head/BG2");
    spriteLockHp = ChildComponent<Sprite>("LockPhoto/Adjust/Head/HP");
    spriteLockMp = ChildComponent<Sprite>("LockPhoto/Adjust/Head/MP");
    BackToCity = Child("BackToCity/Adjust");
    const std::string avatar = "UI_AvatarInfos/Adjust/Avatar/";
    sliderHp = ChildComponent<Sprite>(avatar + "bar red/Foreground");
    sliderMp = ChildComponent<Sprite>(avatar + "bar blue/Foreground");
    sliderExp = ChildComponent<Sprite>(avatar + "bar yellow/Foreground");
    labelHp = ChildComponent<Label>(avatar + "bar red/Label");
    labelMp = ChildComponent<Label>(avatar + "bar blue/Label");
    labelExp = ChildComponent<Label>(avatar + "bar yellow/Label");
    labelLevel = ChildComponent<Label>(avatar + "level_Label");
    spriteHead = ChildComponent<Sprite>(avatar + "touxiang_Sprite");
    spritePing[0] = ChildComponent<Sprite>(avatar + "PingIcon/GreenIcon");
    spritePing[1] = ChildComponent<Sprite>(avatar + "PingIcon/YellowIcon");
    spritePing[2] = ChildComponent<Sprite>(avatar + "PingIcon/RedIcon");
    mPassiveSkill = ChildComponent<Sprite>("UI_AvatarInfos/Adjust/Button_7/CutBar_7");
    mSpritePassiveSkill = ChildComponent<Sprite>("UI_AvatarInfos/Adjust/Button_7/Foreground");
    engine::GameObject* altars = Child("AltarManager");
    mAltarSoldierHeadPoint = altars ? altars->transform() : nullptr;
    sliderFury = ChildComponent<Sprite>("UI_AvatarInfos/Adjust/EnergyPool/FurySlider");
    // The fury button has no path of its own here: it is the slider's parent. UpdateFuryEffect
    // relies on this when it places effects under the button at the slider's local position.
    btnFury = sliderFury && sliderFury->transform()->parent() ? sliderFury->transform()->parent()->gameObject() : nullptr;

    for (Label* l : {KillLabel.get(), DeadLabel.get(), AssistLabel.get()}) Hud::SetLabel(l, "0");
    for (auto& ping : spritePing)
        if (ping) SetShown(ping->gameObject(), false);
    // No ping icon and no clock second has the value -1, so the first ping is reported and the
    // first second is written even if it is 0.
    shownPing_ = -1;
    shownClock_ = -1;
    if (sliderExp) sliderExp->setFillAmount(0);
    if (mLockRoot) {
        // The lock head is hidden by moving it off screen, not by switching it off. Its prefab
        // position has to be saved before the move, since UpdateLockHead puts the head back there.
        mLockPos = mLockRoot->localPosition();
        mLockRoot->setLocalPosition({kOffScreen, 0, 0});
    }
    // State from an earlier battle must not carry over when the widgets are built again.
    // GetPassSkill reads the base passive from the config only while PassiveTemp is 0, and would
    // otherwise keep the previous hero's skill.
    CurrLockEntity.reset();
    isPress = false;
    isDownTime = false;
    runSlowDown = false;
    PassiveTemp = 0;

    auto button = [](engine::GameObject* go) { return go ? go->GetComponent<ButtonOnPress>() : nullptr; };
    Bind(button(BattleInfo.get()), this, &GamePlayWindow::OnBattleInfoClick);
    Bind(button(ShopInfo.get()), this, &GamePlayWindow::OnShopClick);
    Bind(button(BackToCity.get()), this, &GamePlayWindow::OnBackToCityClick);
    Bind(button(lockHead), this, &GamePlayWindow::OnLockHeadClick);
    Bind(button(btnFury.get()), this, &GamePlayWindow::OnFuryClick);
    engine::GameObject* passive = mPassiveSkill && mPassiveSkill->transform()->parent()
                                      ? mPassiveSkill->transform()->parent()->gameObject()
                                      : nullptr;
    // The passive icon needs the press type because its tooltip lasts as long as the press:
    // OnPassivePress wants both the press and the release.
    Bind(button(passive), this, &GamePlayWindow::OnPassivePress, ButtonOnPress::EventType::PressType);

    auto& guide = Ctrl::UIGuideCtrl::Instance();
    guide.AddUiGuideEventBtn(ShopInfo.get());
    guide.AddUiGuideEventBtn(lockHead);
    guide.AddUiGuideEventBtn(btnFury.get());
}

void GamePlayWindow::RealseWidget() {
    // A tooltip still open when the window goes away is destroyed here. The effects only have
    // their references dropped; empty references make UpdateLockHead and UpdateFuryEffect load
    // them anew.
    if (desObj) engine::DestroyImmediate(desObj.get());
    desObj.reset();
    lockEffect.reset();
    furyRunEffect.reset();
    furyFullEffect.reset();
}

// Each entry needs its twin in OnRemoveListener with the same event, argument types and method, or
// the listener would outlast the window's widgets. The argument types must also agree with the
// broadcast, as with the shared entity pointer that GamePlayCtrl::HpChange sends.
void GamePlayWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyChangeKills, Callback<>(this, &GamePlayWindow::OnChangeKills));
    EventCenter::AddListener(EGameEvent::eGameEvent_NotifyChangeDeaths, Callback<>(this, &GamePlayWindow::OnChangeDeaths));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerAssist, Callback<>(this, &GamePlayWindow::OnAssist));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerCp, Callback<>(this, &GamePlayWindow::OnCp));
    EventCenter::AddListener(EGameEvent::eGameEvent_LockTarget,
                             Callback<std::shared_ptr<Ientity>>(this, &GamePlayWindow::UpdateLockHead));
    EventCenter::AddListener(EGameEvent::eGameEvent_EntityHpChange,
                             Callback<std::shared_ptr<Ientity>>(this, &GamePlayWindow::OnEntityHpChange));
    EventCenter::AddListener(EGameEvent::eGameEvent_EntityMpChange,
                             Callback<std::shared_ptr<Ientity>>(this, &GamePlayWindow::OnEntityMpChange));
    EventCenter::AddListener(EGameEvent::eGameEvent_SSPingInfo, Callback<CEvent>(this, &GamePlayWindow::OnPing));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerHpChange, Callback<>(this, &GamePlayWindow::UpdateHp));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerMpChange, Callback<>(this, &GamePlayWindow::UpdateMp));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerExpChange, Callback<>(this, &GamePlayWindow::UpdateExp));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerLevelChange,
                             Callback<int>(this, &GamePlayWindow::OnLevelChange));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerInit, Callback<>(this, &GamePlayWindow::OnLocalPlayerInit));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerPassiveSkillsUpLv,
                             Callback<int, int>(this, &GamePlayWindow::UpdatePassiveSkills));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerPassiveSkills,
                             Callback<int>(this, &GamePlayWindow::OnPassiveSkills));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerUpdateFuryValue,
                             Callback<>(this, &GamePlayWindow::UpdateFuryValue));
    EventCenter::AddListener(EGameEvent::eGameEvent_LocalPlayerUpdateFuryEffect,
                             Callback<>(this, &GamePlayWindow::UpdateFuryEffect));
}

void GamePlayWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyChangeKills, Callback<>(this, &GamePlayWindow::OnChangeKills));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_NotifyChangeDeaths,
                                Callback<>(this, &GamePlayWindow::OnChangeDeaths));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerAssist, Callback<>(this, &GamePlayWindow::OnAssist));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerCp, Callback<>(this, &GamePlayWindow::OnCp));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LockTarget,
                                Callback<std::shared_ptr<Ientity>>(this, &GamePlayWindow::UpdateLockHead));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_EntityHpChange,
                                Callback<std::shared_ptr<Ientity>>(this, &GamePlayWindow::OnEntityHpChange));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_EntityMpChange,
                                Callback<std::shared_ptr<Ientity>>(this, &GamePlayWindow::OnEntityMpChange));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SSPingInfo, Callback<CEvent>(this, &GamePlayWindow::OnPing));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerHpChange, Callback<>(this, &GamePlayWindow::UpdateHp));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerMpChange, Callback<>(this, &GamePlayWindow::UpdateMp));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerExpChange,
                                Callback<>(this, &GamePlayWindow::UpdateExp));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerLevelChange,
                                Callback<int>(this, &GamePlayWindow::OnLevelChange));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerInit,
                                Callback<>(this, &GamePlayWindow::OnLocalPlayerInit));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerPassiveSkillsUpLv,
                                Callback<int, int>(this, &GamePlayWindow::UpdatePassiveSkills));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerPassiveSkills,
                                Callback<int>(this, &GamePlayWindow::OnPassiveSkills));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerUpdateFuryValue,
                                Callback<>(this, &GamePlayWindow::UpdateFuryValue));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_LocalPlayerUpdateFuryEffect,
                                Callback<>(this, &GamePlayWindow::UpdateFuryEffect));
}

void GamePlayWindow::OnEnable() {
    GameTimeData::Instance().StartCountTime();
    PlayAudioShow();
    UpdateFuryValue();
}

void GamePlayWindow::PlayAudioShow() {
    const auto idle = std::chrono::system_clock::now() - Ctrl::GamePlayCtrl::Instance().showaudiotimeold;
    // The cast drops fractions, so 20.9 seconds count as 20 and stay silent; the voice line starts
    // at 21 full seconds without activity.
    if (std::chrono::duration_cast<std::chrono::seconds>(idle).count() <= 20) return;
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) {
        Debugger::Log("error player is null");
        return;
    }
    MsgInfoManager::Instance().SetAudioPlay(hero->GameObjGUID, MsgInfoManager::AudioPlayType::TwentySconde);
}

// ---------------------------------------------------------------- per frame

void GamePlayWindow::SetFill(Sprite* sprite, float value, const char* what) {
    if (!sprite) return;
    // The fill is read before and after the write, and a report goes out only when the whole
    // percent differs: 0.501 to 0.499 is 50 both times and stays quiet. This keeps a bar that is
    // set every frame from flooding the report. A null `what` turns the report off.
    const float before = sprite->fillAmount();
    sprite->setFillAmount(value);
    if (what && Hud::Reporting() && std::lround(before * 100) != std::lround(sprite->fillAmount() * 100))
        Hud::Report(what, Percent(sprite->fillAmount()));
}

void GamePlayWindow::Update(float) {
    // 1. both bases' HP
    if (auto base = EntityManager::GetHomeBase(EntityCampType::CampTypeA))
        SetFill(spriteHomeBaseA.get(), Ratio(base->Hp, base->HpMax), "base A");
    if (auto base = EntityManager::GetHomeBase(EntityCampType::CampTypeB))
        SetFill(spriteHomeBaseB.get(), Ratio(base->Hp, base->HpMax), "base B");
    // 2. the passive tooltip while its icon is held
    if (isPress) PassiveTipStep();
    // 3. the fury bar drains once a second while fury runs
    if (runSlowDown) {
        if (!sliderFury || sliderFury->fillAmount() == 0) {
            runSlowDown = false;
        } else if (engine::Time::time() - startTime >= 1) {
            // Takes one part in slowDownLimit per step: with a limit of 10 a full bar would go 1,
            // 0.9, 0.8 and so on. The max stops the last step at exactly 0, which the tests for an
            // empty bar compare against. A frame longer than a second still takes just one step,
            // as startTime moves to now.
            sliderFury->setFillAmount(std::max(0.0f, sliderFury->fillAmount() - 1.0f / slowDownLimit));
            startTime = engine::Time::time();
            if (sliderFury->fillAmount() == 0) runSlowDown = false;
        }
    }
    // 4. the match clock
    GameTimeData& clock = GameTimeData::Instance();
    if (clock.GetStartTag()) {
        // The range of 0 to 356400 seconds keeps the later cast to int lossless and the clock at
        // 99 hours at most.
        const long long seconds = std::clamp<long long>(clock.gametTime.count(), 0, 99 * 3600);
        if (seconds != shownClock_) {
            shownClock_ = seconds;
            const std::string text = GameDefine::GameMethod::GetCurrSystemTime(0, 0, static_cast<int>(seconds));
            if (Hud::SetLabel(TimeLabel.get(), text)) Hud::Report("clock", text);
        }
    }
    // 5. the passive cool-down cover
    if (isDownTime) {
        // Whole seconds make the cover move once a second: with skillEndTime 8, two seconds in
        // leave 1 - 2/8 = 0.75, and at 8 the cover is empty. The flag falls at 9, the first count
        // above the length.
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - StartTime);
        const float e = static_cast<float>(elapsed.count());
        if (e <= skillEndTime) {
            // A length of 0, which OnLevelChange passes, must not reach the division.
            if (mSpritePassiveSkill && skillEndTime > 0) mSpritePassiveSkill->setFillAmount(1 - e / skillEndTime);
        } else {
            isDownTime = false;
        }
    }
}

// ---------------------------------------------------------------- the record strip

void GamePlayWindow::OnChangeKills() {
    if (const HeroBattleInfo* row = LocalRow()) {
        // text_ is a buffer shared by the handlers and AppendInt adds to its end, so the previous
        // text must be cleared first.
        text_.clear();
        Hud::AppendInt(text_, row->Kills);
        if (Hud::SetLabel(KillLabel.get(), text_)) Hud::Report("kills", text_);
    }
}

void GamePlayWindow::OnChangeDeaths() {
    if (const HeroBattleInfo* row = LocalRow()) {
        text_.clear();
        Hud::AppendInt(text_, row->Deaths);
        if (Hud::SetLabel(DeadLabel.get(), text_)) Hud::Report("deaths", text_);
    }
}

void GamePlayWindow::OnAssist() {
    if (const HeroBattleInfo* row = LocalRow()) {
        text_.clear();
        Hud::AppendInt(text_, row->Assist);
        if (Hud::SetLabel(AssistLabel.get(), text_)) Hud::Report("assists", text_);
    }
}

void GamePlayWindow::OnCp() {
    if (const HeroBattleInfo* row = LocalRow()) {
        text_.clear();
        Hud::AppendInt(text_, row->Cp);
        if (Hud::SetLabel(CPLabel.get(), text_)) Hud::Report("CP", text_);
    }
}

// ---------------------------------------------------------------- the own portrait

void GamePlayWindow::UpdateHp() {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return;
    if (sliderHp) sliderHp->setFillAmount(Ratio(hero->Hp, hero->HpMax));
    Hud::FormatRatio(text_, hero->Hp, hero->HpMax);
    if (Hud::SetLabel(labelHp.get(), text_) && hero->HpMax > 0) Hud::Report("HP", text_);
}

void GamePlayWindow::UpdateMp() {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return;
    if (sliderMp) sliderMp->setFillAmount(Ratio(hero->Mp, hero->MpMax));
    Hud::FormatRatio(text_, hero->Mp, hero->MpMax);
    if (Hud::SetLabel(labelMp.get(), text_) && hero->MpMax > 0) Hud::Report("MP", text_);
}

void GamePlayWindow::UpdateExp() {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return;
    // From level 15 on the config is not asked: the bar is full and the text empty, whatever Exp
    // holds.
    if (hero->Level > 14) {
        if (sliderExp) sliderExp->setFillAmount(1);
        if (Hud::SetLabel(labelExp.get(), "")) Hud::Report("XP", "full");
        return;
    }
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(hero->NpcGUIDType);
    if (!row) return;
    // The need grows by a fixed amount per level: with a base of 100 and a growth of 50, level 3
    // needs 100 + 50 * 2 = 200, so 50 Exp fill a quarter of the bar and read 50/200. A need of 0
    // gives an empty bar instead of a division by zero.
    const double needed = static_cast<double>(row->HeroBaseExp) + static_cast<double>(row->HeroExpGrowth) * (hero->Level - 1.0);
    if (sliderExp) sliderExp->setFillAmount(needed != 0 ? static_cast<float>(hero->Exp / needed) : 0);
    text_.clear();
    Hud::AppendInt(text_, Hud::WholeNumber(hero->Exp));
    text_ += '/';
    Hud::AppendInt(text_, Hud::WholeNumber(std::round(needed)));
    if (Hud::SetLabel(labelExp.get(), text_) && hero->Level > 0) Hud::Report("XP", text_);
}

void GamePlayWindow::OnLevelChange(int level) {
    text_.clear();
    Hud::AppendInt(text_, level);
    if (Hud::SetLabel(labelLevel.get(), text_)) Hud::Report("level", text_);
    // The passive has three ranks with consecutive ids, so a base of 1201 becomes 1202 at
    // SkillLevel2 and 1203 at SkillLevel3. UpdatePassiveSkills drops an id that does not fit
    // hero->Level, so the hero must already have its new level when this event arrives.
    if (level == SkillLevel2 || level == SkillLevel3) {
        if (Iselfplayer* hero = Vantrel::Hud::LocalPlayer()) {
            if (const HeroConfigInfo* row = ConfigReader::GetHeroInfo(hero->NpcGUIDType))
                UpdatePassiveSkills(row->HeroSkillTypeP + (level == SkillLevel2 ? 1 : 2), 0);
        }
    }
    // The experience needed depends on the level, so the bar is redrawn even when Exp itself did
    // not change.
    UpdateExp();
}

void GamePlayWindow::OnLocalPlayerInit() {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero || !spriteHead) return;
    if (const HeroSelectConfigInfo* row = ConfigReader::GetHeroSelectInfo(hero->NpcGUIDType))
        spriteHead->setSpriteName(std::to_string(row->HeroSelectHead));
}

GamePlayWindow::PingEnum GamePlayWindow::PingTag(float ms) {
    // A bound belongs to the worse band: 149 is green, 150 yellow and 300 red. A negative value
    // fails this test and counts as yellow.
    if (ms >= 0 && ms < 150) return PingEnum::GreenTag;
    if (ms < 300) return PingEnum::YellowTag;
    return PingEnum::RedTag;
}

void GamePlayWindow::OnPing(const CEvent& evt) {
    const float* ms = evt.GetParamAs<float>("ping");
    if (!ms) return;
    const int tag = static_cast<int>(PingTag(*ms));
    // The tag doubles as an index into spritePing and names, so the order green, yellow, red has
    // to be the same in PingEnum, in InitWidget and here.
    for (int i = 0; i < 3; ++i)
        if (spritePing[i]) SetShown(spritePing[i]->gameObject(), i == tag);
    if (tag != shownPing_) {
        shownPing_ = tag;
        static constexpr const char* names[] = {"green", "yellow", "red"};
        Hud::Report("ping", names[tag]);
    }
}

// ---------------------------------------------------------------- the locked target

void GamePlayWindow::ShowLockFills(const Ientity& target) {
    if (spriteLockHp) spriteLockHp->setFillAmount(Ratio(target.Hp, target.HpMax));
    if (spriteLockMp) spriteLockMp->setFillAmount(Ratio(target.Mp, target.MpMax));
}

void GamePlayWindow::ReportLock(const Ientity* target) {
    if (!Hud::Reporting()) return;
    if (!target) {
        Hud::Report("target", "none");
        return;
    }
    std::string s = DisplayName(*target);
    s += ", HP ";
    std::string hp;
    Hud::FormatRatio(hp, target->Hp, target->HpMax);
    s += hp;
    Hud::Report("target", s);
}

// Shows or clears the target portrait; a null entity means that the lock was dropped. Fills and
// portrait are in place before the guide event goes out at the end, because that event hands
// spriteLockBg2 to its listeners.
void GamePlayWindow::UpdateLockHead(std::shared_ptr<Ientity> entity) {
    if (!entity) {
        CurrLockEntity.reset();
        if (mLockRoot) mLockRoot->setLocalPosition({kOffScreen, 0, 0});
        // The effect hangs beside the lock head and not under it, so moving the head away does not
        // hide it.
        SetShown(lockEffect.get(), false);
        EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_ResetLockHead, std::string());
        ReportLock(nullptr);
        return;
    }
    // Kept as a weak reference, so the HUD does not keep a unit alive; the change handlers lock it
    // again before use.
    CurrLockEntity = entity;
    if (spriteLockBg2) SetShown(spriteLockBg2->gameObject(), false);
    // Heroes and NPCs have their portraits in different tables. A unit with no row keeps 0, and
    // the sprite is then asked for under the name 0.
    int head = 0;
    if (entity->entityType == EntityType::Player) {
        if (const HeroSelectConfigInfo* row = ConfigReader::GetHeroSelectInfo(static_cast<std::int32_t>(entity->ObjTypeID)))
            head = row->HeroSelectHead;
    } else if (const NpcConfigInfo* row = ConfigReader::GetNpcInfo(static_cast<std::int32_t>(entity->ObjTypeID))) {
        head = row->HeadPhoto;
    }
    // Starts from a target that cannot be absorbed; only the branch below that finds an absorbable
    // one changes the event, so exactly one of the two goes out for each lock.
    EGameEvent guide = EGameEvent::eGameEvent_GuideLockTargetCanNotAbsorb;
    PlayerManager* players = PlayerManager::Instance;
    const bool foreignAltarSoldier =
        entity->entityType == EntityType::AltarSoldier && players && !players->IsLocalSameType(*entity);
    if (entity->entityType == EntityType::Monster || entity->entityType == EntityType::Soldier || foreignAltarSoldier) {
        if (entity->XueTiao) entity->XueTiao->IsXueTiaoCpVib(true);
        if (Iselfplayer* hero = Vantrel::Hud::LocalPlayer()) {
            const auto type = static_cast<std::int32_t>(entity->ObjTypeID);
            const bool held = hero->AbsorbSlot(0) == type || hero->AbsorbSlot(1) == type;
            const bool monster = entity->NPCCateChild == ENPCCateChild::eNPCChild_SmallMonster ||
                                 entity->NPCCateChild == ENPCCateChild::eNPCChild_HugeMonster;
            // The outer test also admits soldiers, for the sake of their health bar, yet the mark
            // needs a small or huge monster or a foreign altar soldier whose kind is not in either
            // absorb slot. An ordinary soldier therefore ends with the event for a target that
            // cannot be absorbed.
            if (!held && (monster || foreignAltarSoldier)) {
                if (spriteLockBg2) SetShown(spriteLockBg2->gameObject(), true);
                guide = EGameEvent::eGameEvent_GuideLockTargetCanAbsorb;
            }
        }
    }
    ShowLockFills(*entity);
    const std::string name = std::to_string(head);
    EventCenter::Broadcast<std::string>(EGameEvent::eGameEvent_ResetLockHead, name);
    if (spriteLock) spriteLock->setSpriteName(name);
    if (mLockRoot) {
        mLockRoot->setLocalPosition(mLockPos);
        // Loaded at the first lock and afterwards only shown and hidden. It shares the lock head's
        // parent because mLockPos is a position in that parent's space.
        if (!lockEffect) lockEffect = LoadEffect(GameDefine::GameConstDefine::LockEffect, mLockRoot->parent(), mLockPos);
        SetShown(lockEffect.get(), true);
    }
    EventCenter::Broadcast<engine::GameObject*>(guide, spriteLockBg2 ? spriteLockBg2->gameObject() : nullptr);
    ReportLock(entity.get());
}

void GamePlayWindow::OnEntityHpChange(std::shared_ptr<Ientity> entity) {
    auto target = CurrLockEntity.lock();
    // The event is not limited to the locked unit, so others are dropped here. The null test is
    // needed too: with no target, a null entity would equal the empty target and be read below.
    if (!entity || entity != target) return;
    if (spriteLockHp) spriteLockHp->setFillAmount(Ratio(target->Hp, target->HpMax));
    ReportLock(target.get());
}

void GamePlayWindow::OnEntityMpChange(std::shared_ptr<Ientity> entity) {
    auto target = CurrLockEntity.lock();
    if (!entity || entity != target) return;
    if (spriteLockMp) spriteLockMp->setFillAmount(Ratio(target->Mp, target->MpMax));
}

engine::GameObject* GamePlayWindow::LoadEffect(const char* path, engine::Transform* parent, engine::Vector3 localPos) {
    // Null comes back without a parent or when loading fails; the caller's reference then stays
    // empty and the next event tries again.
    if (!parent) return nullptr;
    engine::GameObject* go = LoadUiResource::LoadRes(parent, path);
    if (go) go->transform()->setLocalPosition(localPos);
    return go;
}

// ---------------------------------------------------------------- passive skill

int GamePlayWindow::GetPassSkill(int skillId, const Iselfplayer* player) {
    // A value other than 0 is looked up as a hero type, despite the parameter's name, and gives
    // that hero's base passive without regard to level. With 0 the answer is for `player` at its
    // present level.
    if (skillId != 0) {
        const HeroConfigInfo* row = ConfigReader::GetHeroInfo(skillId);
        return row ? row->HeroSkillTypeP : 0;
    }
    if (!player) return 0;
    if (PassiveTemp == 0) {
        if (const HeroConfigInfo* row = ConfigReader::GetHeroInfo(player->NpcGUIDType)) PassiveTemp = row->HeroSkillTypeP;
    }
    // The higher level must be tested first, or a hero at SkillLevel3 would stop at the second
    // rank. A base of 1201 gives 1201, 1202 and 1203.
    if (player->Level >= SkillLevel3) return PassiveTemp + 2;
    if (player->Level >= SkillLevel2) return PassiveTemp + 1;
    return PassiveTemp;
}

void GamePlayWindow::UpdatePassiveSkills(int skillID, int time) {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return;
    // Only the hero's present passive may start the cover; a notice for another rank or another
    // skill is ignored.
    if (skillID != GetPassSkill(0, hero)) return;
    isDownTime = true;
    StartTime = std::chrono::system_clock::now();
    // The time arrives in milliseconds and Update counts in seconds: 8000 becomes 8.
    skillEndTime = static_cast<float>(time) / 1000.0f;
    const SkillPassiveConfigInfo* row = ConfigReader::GetSkillPassiveConfig(static_cast<std::uint32_t>(skillID));
    if (!row) {
        Debugger::Log(" ID = " + std::to_string(skillID));
        return;
    }
    if (mPassiveSkill) mPassiveSkill->setSpriteName(row->icon);
    if (mSpritePassiveSkill) SetShown(mSpritePassiveSkill->gameObject(), true);
}

void GamePlayWindow::OnPassiveSkills(int heroType) {
    // With heroType 0 this is the local hero's rank by level, otherwise the base passive of the
    // given type. Only the icon changes; a running cover is left alone.
    const int id = GetPassSkill(heroType, Vantrel::Hud::LocalPlayer());
    const SkillPassiveConfigInfo* row = ConfigReader::GetSkillPassiveConfig(static_cast<std::uint32_t>(id));
    if (!row) {
        Debugger::Log(" ID = " + std::to_string(id));
        return;
    }
    if (mPassiveSkill) mPassiveSkill->setSpriteName(row->icon);
}

void GamePlayWindow::OnPassivePress(int, bool pressed) {
    // The press only sets the flag; PassiveTipStep builds the tooltip on the next Update. The
    // release destroys it at once, and the emptied desObj lets the next press build a new one.
    if (pressed) {
        statePress = engine::Time::time();
        isPress = true;
        return;
    }
    isPress = false;
    if (desObj) engine::DestroyImmediate(desObj.get());
    desObj.reset();
}

void GamePlayWindow::PassiveTipStep() {
    // Update calls this each frame while the icon is held, so an existing tooltip ends the step at
    // once.
    if (desObj || !mPassiveSkill) return;
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    const int id = GetPassSkill(0, hero);
    const SkillPassiveConfigInfo* row = ConfigReader::GetSkillPassiveConfig(static_cast<std::uint32_t>(id));
    if (!row) {
        Debugger::Log("skillPassive is null");
        // Giving up the press keeps a missing row from being looked up and logged in each frame
        // until the release.
        isPress = false;
        return;
    }
    engine::GameObject* tip = LoadUiResource::AddChildObject(mPassiveSkill->transform(), GameDefine::GameConstDefine::SkillDestribe);
    if (!tip) {
        isPress = false;
        return;
    }
    desObj = tip;
    tip->transform()->setLocalScale(engine::Vector3::one());
    tip->transform()->setLocalPosition({550, -450, 0});
    auto label = [&](const char* path) {
        engine::Transform* t = tip->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Label>() : nullptr;
    };
    Hud::SetLabel(label("Skill_Cooldown"), row->isShowCoolTime ? Hud::ShortDecimal(row->coolTime / 1000.0) : "0");
    Hud::SetLabel(label("Skill_Describe"), hero ? Hud::DestribeWithAttribue(row->info, *hero) : row->info);
    // The rank is the last digit of the id, so 1202 reads as level 2; an id that ends in 0 reads
    // as level 1.
    const int lv = static_cast<int>(row->id % 10);
    Hud::SetLabel(label("Skill_Level"), std::to_string(lv == 0 ? 1 : lv));
    Hud::SetLabel(label("Skill_Name"), row->name);
    Hud::SetLabel(label("Skill_HP"), std::to_string(row->Mp));
    if (engine::Transform* hp = tip->transform()->Find("Skill_HP/Label")) SetShown(hp->gameObject(), row->Mp != 0);
    for (const char* hidden : {"Skill_Distance", "Skill_MP", "Skill_CP"})
        if (engine::Transform* t = tip->transform()->Find(hidden)) SetShown(t->gameObject(), false);
    Hud::Report("passive tooltip", row->name);
}

// ---------------------------------------------------------------- fury

void GamePlayWindow::UpdateFuryValue() {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    // While fury runs the bar belongs to the drain in Update; writing the value here would make it
    // jump.
    if (!hero || !sliderFury || hero->FuryState == EFuryState::eFuryRunState) return;
    const int per = Iselfplayer::PerFuryValue;
    // The bar shows progress within one portion: with a PerFuryValue of 100, both 30 and 130 give
    // 0.3. Exactly 100 needs its own case, as its remainder is 0 and the full bar would look
    // empty. The cast avoids a whole-number division, which would cut 0.3 to 0.
    sliderFury->setFillAmount(hero->FuryValue == per ? 1.0f : static_cast<float>(hero->FuryValue % per) / per);
}

void GamePlayWindow::UpdateFuryEffect() {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero || !btnFury) return;
    // The effects are loaded through LoadUiResource and go back through it. The reset is needed as
    // well, because an empty reference is what lets an effect load again.
    auto remove = [](engine::Ref<engine::GameObject>& fx) {
        if (fx) LoadUiResource::DestroyLoad(fx.get());
        fx.reset();
    };
    const engine::Vector3 at = sliderFury ? sliderFury->transform()->localPosition() + engine::Vector3{0, 0, -10}
                                          : engine::Vector3::zero();
    // Full and running each remove the other's effect, so the two do not stay on screen together,
    // and the tests for an existing one keep a repeated notice from stacking a second copy.
    switch (hero->FuryState) {
        case EFuryState::eFuryNullState:
            remove(furyRunEffect);
            remove(furyFullEffect);
            break;
        case EFuryState::eFuryFullState:
            if (!furyFullEffect)
                furyFullEffect = LoadEffect(GameDefine::GameConstDefine::FuryFullFuryInfoEffect, btnFury->transform(), at);
            remove(furyRunEffect);
            Hud::Report("fury", "full");
            break;
        case EFuryState::eFuryRunState:
            if (!furyRunEffect)
                furyRunEffect = LoadEffect(GameDefine::GameConstDefine::FuryHeadInfoEffect, btnFury->transform(), at);
            remove(furyFullEffect);
            // Hands the bar to the drain in Update, starting from the fill it has now. With
            // startTime set to the present, the first step comes a full second later.
            runSlowDown = true;
            startTime = engine::Time::time();
            Hud::Report("fury", "running");
            break;
    }
}

void GamePlayWindow::OnFuryClick(int, bool) {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return;
    switch (hero->FuryState) {
        case EFuryState::eFuryNullState: MsgInfoManager::Instance().ShowMsg(-130943); break;
        case EFuryState::eFuryRunState: MsgInfoManager::Instance().ShowMsg(-130944); break;
        // The guard is asked last, so that a press by a dead hero or one without FSM does not use
        // it up.
        case EFuryState::eFuryFullState:
            // Full until the server's fury notice: a second press would ask to release it again.
            if (hero->FSM && !hero->IsDead() && PressGuard::Take(GCToSS::eMsgToGSToSSFromGC_AskGasExplosion))
                CGLCtrl_GameLogic::Instance().AskGasExplosion();
            break;
    }
}

// ---------------------------------------------------------------- buttons

void GamePlayWindow::OnBattleInfoClick(int, bool) { Ctrl::GamePlayCtrl::Instance().AskBattleInfo(); }

void GamePlayWindow::OnShopClick(int, bool) { Ctrl::GamePlayCtrl::Instance().OpenShop(); }

void GamePlayWindow::OnBackToCityClick(int, bool) {
    Iselfplayer* hero = Vantrel::Hud::LocalPlayer();
    if (!hero) return;
    // The way back is one of the hero's own skills, HeroSkillType6, so it goes out as a normal
    // skill request. Without a config row nothing is sent.
    if (const HeroConfigInfo* row = ConfigReader::GetHeroInfo(hero->NpcGUIDType))
        Ctrl::GamePlayCtrl::Instance().AskUseSkill(static_cast<std::uint32_t>(row->HeroSkillType6));
}

// A click on the locked portrait asks to absorb; the choice of unit is left to the hero, since
// CurrLockEntity is not looked at here.
void GamePlayWindow::OnLockHeadClick(int, bool) {
    if (Iselfplayer* hero = Vantrel::Hud::LocalPlayer()) hero->SendAbsortMonster();
}

// Hangs a head icon under the AltarManager object and returns its component. The result is null
// when the target, that object or the loaded prefab is missing, so callers must test it.
UIAltarInHead* GamePlayWindow::CreateAltarUIPrefab(AltarInHead* target, int type) {
    if (!target || !mAltarSoldierHeadPoint) return nullptr;
    engine::GameObject* go =
        LoadUiResource::AddChildObject(mAltarSoldierHeadPoint.get(), GameDefine::GameConstDefine::pathAltarHead);
    if (!go) return nullptr;
    go->transform()->setLocalScale(engine::Vector3::one());
    go->transform()->setLocalPosition(engine::Vector3::zero());
    // The prefab may already carry the component; adding another would give the icon two.
    auto* head = go->GetComponent<UIAltarInHead>();
    if (!head) head = go->AddComponent<UIAltarInHead>();
    head->SetCurrHeadIcon(type, target->gameObject());
    return head;
}

}  // namespace Vantrel::View
