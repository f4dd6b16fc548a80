/*
 * Keeps a skill record for each hero the notices name and draws the record of the hero picked in
 * the head panel. InitHeroSkills creates the entry in skillDic; the absorb, upgrade and cool-down
 * handlers do nothing for a hero without one. They change the record first, and InfoPlayerSkill
 * then copies it to the slots on screen. Update runs down the cool-downs of all recorded heroes
 * and times a held button, which OnPress starts and cancels.
 */
#include "hud/UIViewerSkillInfo.h"

#include <algorithm>

#include "battle/GameDefine.h"
#include "battle/Iplayer.h"
#include "config/ConfigReader.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "hud/CdCountDown.h"
#include "hud/HudReport.h"
#include "hud/PlayerSkillData.h"
#include "hud/UIViewerPersonInfo.h"
#include "ui/ButtonOnPress.h"

using GameDefine::SkillType;
using Vantrel::GameEntity::Iplayer;

namespace {
using Handler = Callback<UIViewerSkillInfo::Hero>;
// The table value is divided by 1000 to match the seconds Update subtracts: 8000 becomes 8.0.
float FullCoolDown(const SkillManagerConfig& skill) { return static_cast<float>(skill.coolDown) / 1000.0f; }
// A null hero is never selected, even when nobody is picked and the two null pointers would
// compare equal.
bool Selected(const UIViewerSkillInfo::Hero& hero) {
    UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get();
    return heads && hero && heads->SetCurrClickPlayer == hero;
}
}  // namespace

// ---------------------------------------------------------------- one hero's skills

void UIViewerSkillInfo::SkillInfoDate::AddSkillInfoDate(int skillId, int slot, const std::string& pic, float totalTime,
                                                        float lastTime, bool visible) {
    // The id decides, not the slot: a skill already held is left untouched, so a repeated notice
    // does not reset its cool-down.
    for (const SkillInfo& s : skills)
        if (s.mSkillId == skillId) return;
    skills.push_back(SkillInfo{skillId, slot, pic, totalTime, lastTime, visible});
}

// An empty slot gives 0, which Update passes on as the tooltip's skill id.
int UIViewerSkillInfo::SkillInfoDate::GetSkillId(int slot) const {
    for (const SkillInfo& s : skills)
        if (s.mSlot == slot) return s.mSkillId;
    return 0;
}

// The pointer leads into the vector, so it holds only until the next skill is added or removed.
UIViewerSkillInfo::SkillInfo* UIViewerSkillInfo::SkillInfoDate::GetSkillInfo(int slot) {
    for (SkillInfo& s : skills)
        if (s.mSlot == slot) return &s;
    return nullptr;
}

// Takes out the first skill of the slot; an empty slot is left alone.
void UIViewerSkillInfo::SkillInfoDate::RemoveSkillInofDate(int slot) {
    auto it = std::find_if(skills.begin(), skills.end(), [slot](const SkillInfo& s) { return s.mSlot == slot; });
    if (it != skills.end()) skills.erase(it);
}

// Changes the record in place: picture, visibility and the time left stay as they were.
void UIViewerSkillInfo::SkillInfoDate::SkillUpgrade(int slot, int skillId, float totalTime) {
    if (SkillInfo* s = GetSkillInfo(slot)) {
        s->mSkillId = skillId;
        s->mTotalCD = totalTime;
    }
}

// Matches by skill id, since the cool-down notice names a skill and no slot is used. An unknown id
// changes nothing.
void UIViewerSkillInfo::SkillInfoDate::ChangeColDownTime(int skillId, float lastTime) {
    for (SkillInfo& s : skills)
        if (s.mSkillId == skillId) s.mLastCD = lastTime;
}

void UIViewerSkillInfo::SkillInfoDate::ChangeVisable(int slot, bool visable) {
    if (SkillInfo* s = GetSkillInfo(slot)) s->mVisible = visable;
}

// Stops at zero: 0.01 s left and a 0.02 s frame give 0, not -0.01. SetShowSkill starts a countdown
// only above zero.
void UIViewerSkillInfo::SkillInfoDate::Update(float deltaTime) {
    for (SkillInfo& s : skills) s.mLastCD = std::max(0.0f, s.mLastCD - deltaTime);
}

// ---------------------------------------------------------------- one slot

UIViewerSkillInfo::SkillSlot::SkillSlot(engine::Transform* node, int slot) : id(slot) {
    // With no node all references stay empty, and the other methods test for that, so such a slot
    // simply draws nothing.
    transfor = node ? node->gameObject() : nullptr;
    engine::Transform* icon = node ? node->Find("CutBar_" + std::to_string(slot)) : nullptr;
    SkillPlayerIcon = icon ? icon->gameObject()->GetComponent<engine::ui::Sprite>() : nullptr;
    cdCount = node ? node->gameObject()->GetComponent<CdCountDown>() : nullptr;
    if (SkillPlayerIcon) SkillPlayerIcon->setSpriteName("");
}

// Switches the object only on a real change, because InfoPlayerSkill calls this twice per filled
// slot.
void UIViewerSkillInfo::SkillSlot::SetVib(bool on) {
    if (engine::GameObject* go = transfor.get(); go && go->activeSelf() != on) go->SetActive(on);
}

// Expects Reset to have run first: it starts a countdown but never ends one that is already
// running.
void UIViewerSkillInfo::SkillSlot::SetShowSkill(const SkillInfo& skill) {
    if (SkillPlayerIcon) SkillPlayerIcon->setSpriteName(skill.mPic);
    if (CdCountDown* cd = cdCount.get(); cd && skill.mLastCD > 0 && skill.mTotalCD > 0) {
        cd->SetCdShow(true);
        cd->StartCdCountDown(skill.mTotalCD, skill.mLastCD);
    }
    SetVib(skill.mVisible);
}

// The look of a slot without a skill: no icon, no countdown, and slots 2 and 3 hidden because they
// belong to the fury skills.
void UIViewerSkillInfo::SkillSlot::Reset() {
    if (SkillPlayerIcon) SkillPlayerIcon->setSpriteName("");
    if (CdCountDown* cd = cdCount.get()) cd->EndCdCountDown();
    SetVib(id != 2 && id != 3);
}

// Adds the effect at most once. furyEffect is set only after the prefab was loaded and
// instantiated, so a failed load leaves it empty.
void UIViewerSkillInfo::SkillSlot::SetFuryEffect() {
    if (furyEffect || !SkillPlayerIcon) return;
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(GameDefine::GameConstDefine::FurySkillBtnEffect);
    if (!prefab || !prefab->root) return;
    engine::GameObject* fx = engine::Instantiate(prefab->root.get(), SkillPlayerIcon->transform(), false);
    fx->transform()->setLocalScale({1, 1, 1});
    fx->transform()->setLocalPosition({});
    furyEffect = fx;
}

// ---------------------------------------------------------------- the panel

void UIViewerSkillInfo::OnEnable() {
    Instance = this;
    // Slots and button listeners survive a disable, so they are built on the first enable only; a
    // second pass would double both. The event listeners below are added on every enable.
    if (!built_) {
        built_ = true;
        const int n = transform()->childCount();
        for (int k = 0; k < n; ++k) {
            engine::Transform* node = transform()->Find("Button_" + std::to_string(k));
            // A slot is added even when its button is missing. That keeps the position in
            // skillSlots, the slot id and the index given to OnPress the same number.
            skillSlots.emplace_back(node, k);
            if (auto* b = node ? node->gameObject()->GetComponent<ButtonOnPress>() : nullptr)
                b->AddListener(k, ButtonOnPress::HandleOnPress(this, &UIViewerSkillInfo::OnPress),
                               ButtonOnPress::EventType::PressType);
            if (k == 2 || k == 3) skillSlots.back().SetFuryEffect();
        }
    }
    // Each pair of event and method here needs its counterpart in OnDisable, or a disabled panel
    // would go on receiving notices.
    EventCenter::AddListener(EGameEvent::eGameEvent_SkillInfo, Handler(this, &UIViewerSkillInfo::InitHeroSkills));
    EventCenter::AddListener(EGameEvent::eGameEvent_AbsSkillInfo, Handler(this, &UIViewerSkillInfo::AddHeroAbsorbSkill));
    EventCenter::AddListener(EGameEvent::eGameEvent_SkillUpLvChange, Handler(this, &UIViewerSkillInfo::SkillUpgrade));
    EventCenter::AddListener(EGameEvent::eGameEvent_SkillCDInfo, Handler(this, &UIViewerSkillInfo::ChangeSkillCd));
}

void UIViewerSkillInfo::OnDisable() {
    // Cleared only if it still names this panel, so another one enabled in the meantime keeps its
    // place.
    if (Instance.get() == this) Instance = nullptr;
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SkillInfo, Handler(this, &UIViewerSkillInfo::InitHeroSkills));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AbsSkillInfo, Handler(this, &UIViewerSkillInfo::AddHeroAbsorbSkill));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SkillUpLvChange, Handler(this, &UIViewerSkillInfo::SkillUpgrade));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SkillCDInfo, Handler(this, &UIViewerSkillInfo::ChangeSkillCd));
}

void UIViewerSkillInfo::InitHeroSkills(Hero hero) {
    // Only a hero's first notice builds the record. Building it again would lose cool-downs,
    // absorbed skills and the fury state.
    if (!hero || skillDic.count(hero->GameUserId)) return;
    SkillInfoDate date;
    // A hero without a table row still gets an empty record, so absorbed skills can be added
    // later.
    if (const HeroConfigInfo* row = ConfigReader::HeroXmlInfoDict().Find(hero->NpcGUIDType)) {
        const int ids[] = {row->HeroSkillType1, row->HeroSkillType2, row->HeroSkillType3, row->HeroSkillType4};
        // Ids without a skill row leave their slot empty. Slots 0 and 1 start visible; 2 and 3
        // wait for ChangeFuryState.
        for (int slot = 0; slot < 4; ++slot)
            if (const SkillManagerConfig* skill = ConfigReader::GetSkillManagerCfg(ids[slot]))
                date.AddSkillInfoDate(ids[slot], slot, skill->skillIcon, FullCoolDown(*skill), 0, slot < 2);
    }
    skillDic.emplace(hero->GameUserId, std::move(date));
    if (Selected(hero)) InfoPlayerSkill(hero);
}

// The hero only picks the record. The monster and slot numbers come from PlayerSkillData, which
// must hold this notice's values when the event is sent.
void UIViewerSkillInfo::AddHeroAbsorbSkill(Hero hero) {
    const auto& data = Vantrel::GameData::PlayerSkillData::Instance();
    auto it = hero ? skillDic.find(hero->GameUserId) : skillDic.end();
    if (it == skillDic.end()) return;
    SkillInfoDate& date = it->second;
    // Handles both absorbed skills alike. Monster id 0 means the slot has been emptied; any other
    // id leads through the monster's row to its NpcSkillType2, with the HeadPhoto number as the
    // icon name.
    for (auto [monster, slot] : {std::pair{data.SkillId, data.Slot}, std::pair{data.SkillId1, data.Slot1}}) {
        if (monster != 0) {
            const NpcConfigInfo* npc = ConfigReader::GetNpcInfo(monster);
            const SkillManagerConfig* skill = npc ? ConfigReader::GetSkillManagerCfg(npc->NpcSkillType2) : nullptr;
            if (npc && skill)
                date.AddSkillInfoDate(npc->NpcSkillType2, slot, std::to_string(npc->HeadPhoto), FullCoolDown(*skill), 0, true);
        } else {
            date.RemoveSkillInofDate(slot);
            if (Selected(hero)) InfoPlayerSkill(hero);
        }
    }
    if (Selected(hero)) InfoPlayerSkill(hero);
}

void UIViewerSkillInfo::SkillUpgrade(Hero hero) {
    const auto& data = Vantrel::GameData::PlayerSkillData::Instance();
    auto it = hero ? skillDic.find(hero->GameUserId) : skillDic.end();
    if (it == skillDic.end()) return;
    int slot = data.Slot;
    // The notice's slots 5 and 6 are slots 4 and 5 in the record; other numbers are used as they
    // come.
    if (slot == 5 || slot == 6) slot -= 1;
    // A skill id without a table row leaves the record as it was.
    if (const SkillManagerConfig* skill = ConfigReader::GetSkillManagerCfg(data.SkillId))
        it->second.SkillUpgrade(slot, data.SkillId, FullCoolDown(*skill));
}

void UIViewerSkillInfo::ChangeSkillCd(Hero hero) {
    auto it = hero ? skillDic.find(hero->GameUserId) : skillDic.end();
    if (it == skillDic.end()) return;
    const auto& data = Vantrel::GameData::PlayerSkillData::Instance();
    // The notice's TotalTime is stored as the time left; the full length stays the one from the
    // skill table.
    it->second.ChangeColDownTime(data.SkillId, data.TotalTime);
    // The same notice reports a change of the hero's fury: the fury skills then take the
    // place of the normal ones, and back.
    if (static_cast<int>(hero->FuryState) != it->second.fury) ChangeFuryState(hero);
    if (Selected(hero)) InfoPlayerSkill(hero);
}

// Swaps visibility only; the skills and their cool-downs stay in the record, hidden ones included.
void UIViewerSkillInfo::ChangeFuryState(Hero hero) {
    auto it = hero ? skillDic.find(hero->GameUserId) : skillDic.end();
    if (it == skillDic.end()) return;
    SkillInfoDate& date = it->second;
    // Stored so that ChangeSkillCd calls this again only when the state differs from the one last
    // applied.
    date.fury = static_cast<int>(hero->FuryState);
    // Only the running state shows slots 2 and 3; every other fury state shows 0 and 1.
    const bool running = hero->FuryState == GameDefine::EFuryState::eFuryRunState;
    date.ChangeVisable(0, !running);
    date.ChangeVisable(1, !running);
    date.ChangeVisable(2, running);
    date.ChangeVisable(3, running);
    // Redraws whichever hero is picked, who need not be the one whose fury changed.
    if (UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get()) InfoPlayerSkill(heads->SetCurrClickPlayer);
}

// A null hero or one without a record leaves the slots as they are.
void UIViewerSkillInfo::InfoPlayerSkill(const Hero& hero) {
    auto it = hero ? skillDic.find(hero->GameUserId) : skillDic.end();
    if (it == skillDic.end()) return;
    std::string shown;
    for (SkillSlot& slot : skillSlots) {
        // Ends the countdown of the hero shown before, which would otherwise run on over a skill
        // that is ready.
        slot.Reset();
        if (SkillInfo* skill = it->second.GetSkillInfo(slot.id)) {
            slot.SetShowSkill(*skill);
            if (Vantrel::Hud::Reporting()) shown += (shown.empty() ? "" : ", ") + std::to_string(skill->mSkillId);
        }
    }
    if (Vantrel::Hud::Reporting()) Vantrel::Hud::Report("spectator skills", shown.empty() ? std::string("none") : shown);
}

void UIViewerSkillInfo::Update() {
    const float dt = engine::Time::deltaTime();
    // Heroes not on screen are counted down too, so picking one later shows the right time left.
    for (auto& [hero, date] : skillDic) date.Update(dt);
    if (startTime == 0 || curSlot == -1) return;
    UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get();
    Hero selected = heads ? heads->SetCurrClickPlayer : nullptr;
    auto it = selected ? skillDic.find(selected->GameUserId) : skillDic.end();
    // A button pressed at 10.0 s brings the tooltip in the first frame at or after 10.5 s. Until
    // then, or while no recorded hero is picked, the press stays pending.
    if (it == skillDic.end() || engine::Time::time() - startTime < timeLimit) return;
    EventCenter::Broadcast<bool, int, std::shared_ptr<Iplayer>>(EGameEvent::eGameEvent_SkillDescribleId, true,
                                                                it->second.GetSkillId(curSlot), selected);
    // Ends the timing, so one long press sends the tooltip event once and not every frame.
    startTime = 0;
    curSlot = -1;
}

// Pressing only notes time and slot for Update. Releasing drops a press still pending and sends
// the closing event, even if no tooltip came up; the hero in it may be null.
void UIViewerSkillInfo::OnPress(int index, bool isPress) {
    if (isPress) {
        startTime = engine::Time::time();
        curSlot = index;
        return;
    }
    startTime = 0;
    curSlot = -1;
    UIViewerPersonInfo* heads = UIViewerPersonInfo::Instance.get();
    EventCenter::Broadcast<bool, SkillType, std::shared_ptr<Iplayer>>(EGameEvent::eGameEvent_SkillDescribleType, false,
                                                                      SkillType::SKILL_NULL,
                                                                      heads ? heads->SetCurrClickPlayer : nullptr);
}
