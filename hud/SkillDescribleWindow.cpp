/*
 * Fills and shows the skill tooltip in response to game events. Opening by type resolves the
 * hero's current skill id first, while opening by id uses the given id directly; both then meet in
 * UpdateDestribe, which looks up the config row and writes the labels. The type path also stores
 * the type in currentSkill, which lets a later update event resolve the id again and refill the
 * labels. A close event through either path hides the window and resets currentSkill to -1.
 */
#include "hud/SkillDescribleWindow.h"

#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"

namespace Vantrel::View {

using GameDefine::SkillType;
using GameEntity::Iplayer;
using engine::ui::Label;

namespace {
// Accepts a null label, and calls SetActive only when the state really changes.
void ShowLabel(Label* l, bool on) {
    if (l && l->gameObject()->activeSelf() != on) l->gameObject()->SetActive(on);
}
}  // namespace

SkillDescribleWindow::SkillDescribleWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::SkillDestribe;
    mResident = false;
}

void SkillDescribleWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_SkillDescribleType,
                             Callback<bool, SkillType, std::shared_ptr<Iplayer>>(this, &SkillDescribleWindow::ShowDescribleByType));
    EventCenter::AddListener(EGameEvent::eGameEvent_SkillDescribleId,
                             Callback<bool, int, std::shared_ptr<Iplayer>>(this, &SkillDescribleWindow::ShowDescribleById));
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &SkillDescribleWindow::Hide));
}

// Each removal repeats the event, signature and method registered in Init, so a listener added
// there needs its counterpart here.
void SkillDescribleWindow::Realse() {
    EventCenter::RemoveListener(
        EGameEvent::eGameEvent_SkillDescribleType,
        Callback<bool, SkillType, std::shared_ptr<Iplayer>>(this, &SkillDescribleWindow::ShowDescribleByType));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SkillDescribleId,
                                Callback<bool, int, std::shared_ptr<Iplayer>>(this, &SkillDescribleWindow::ShowDescribleById));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &SkillDescribleWindow::Hide));
}

void SkillDescribleWindow::InitWidget() {
    mSkillCd = ChildComponent<Label>("Skill_Cooldown");
    mSkillDes = ChildComponent<Label>("Skill_Describe");
    mSkillLv = ChildComponent<Label>("Skill_Level");
    mSkillName = ChildComponent<Label>("Skill_Name");
    mSkillDis = ChildComponent<Label>("Skill_Distance");
    mSkillMpCost = ChildComponent<Label>("Skill_MP");
    mSkillHpCost = ChildComponent<Label>("Skill_HP");
    mSkillCpCost = ChildComponent<Label>("Skill_CP");
}

void SkillDescribleWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_SkillDescribleUpdate, Callback<>(this, &SkillDescribleWindow::OnSkillUpdate));
}

void SkillDescribleWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_SkillDescribleUpdate,
                                Callback<>(this, &SkillDescribleWindow::OnSkillUpdate));
}

// Returns 0 for "nothing to describe": a null player, one that is not an Iselfplayer, or a type
// whose current or base id is absent or zero. Both dictionaries must hold a non-zero id, though
// only the current one is returned.
int SkillDescribleWindow::ShownSkillOfType(SkillType type, const Iplayer* player) const {
    const auto* hero = dynamic_cast<const GameEntity::Iselfplayer*>(player);
    if (!hero) return 0;
    const std::int32_t* current = hero->SkillIdDic.Find(type);
    const std::int32_t* base = hero->BaseSkillIdDic.Find(type);
    return current && base && *current != 0 && *base != 0 ? *current : 0;
}

void SkillDescribleWindow::ShowDescribleByType(bool show, SkillType type, std::shared_ptr<Iplayer> player) {
    if (!show) {
        Hide();
        currentSkill = -1;
        return;
    }
    Show();
    // Stored even if no id resolves below, so a later update event can still fill the labels.
    currentSkill = static_cast<int>(type);
    if (const int id = ShownSkillOfType(type, player.get())) UpdateDestribe(id, player.get());
}

void SkillDescribleWindow::ShowDescribleById(bool show, int skillId, std::shared_ptr<Iplayer> player) {
    if (!show) {
        Hide();
        currentSkill = -1;
        return;
    }
    Show();
    // currentSkill is not written on this path; while it is -1, OnSkillUpdate leaves the described
    // skill alone.
    UpdateDestribe(skillId, player.get());
}

void SkillDescribleWindow::OnSkillUpdate() {
    if (currentSkill == -1) return;
    GameEntity::PlayerManager* players = GameEntity::PlayerManager::Instance;
    // The update event carries no player, so the refill reads the local one; a null hero resolves
    // to 0 and the labels stay as they are.
    const Iplayer* hero = players ? players->LocalPlayer.get() : nullptr;
    if (const int id = ShownSkillOfType(static_cast<SkillType>(currentSkill), hero)) UpdateDestribe(id, hero);
}

void SkillDescribleWindow::UpdateDestribe(int skillId, const Iplayer* player) {
    const SkillManagerConfig* row = ConfigReader::GetSkillManagerCfg(skillId);
    if (!row) return;
    // Dividing by 1000.0 keeps the fraction: a coolDown of 8500 becomes 8.5.
    Hud::SetLabel(mSkillCd.get(), Hud::ShortDecimal(row->coolDown / 1000.0));
    Hud::SetLabel(mSkillDes.get(), player ? Hud::DestribeWithAttribue(row->info, *player) : row->info);
    // The level is the last digit of the row id, with 0 shown as 1: id 1203 gives 3, id 1200 gives
    // 1.
    const int lv = row->id % 10;
    Hud::SetLabel(mSkillLv.get(), std::to_string(lv == 0 ? 1 : lv));
    Hud::SetLabel(mSkillName.get(), row->name);
    Hud::SetLabel(mSkillDis.get(), "(range " + Hud::ShortDecimal(row->range) + ")");
    // All three cost labels are hidden first, since the previous skill may have used a different
    // one.
    ShowLabel(mSkillMpCost.get(), false);
    ShowLabel(mSkillHpCost.get(), false);
    ShowLabel(mSkillCpCost.get(), false);
    const struct {
        float cost;
        Label* label;
    } costs[] = {{row->mpUse, mSkillMpCost.get()}, {row->hpUse, mSkillHpCost.get()}, {row->cpUse, mSkillCpCost.get()}};
    // The first non-zero cost in the order MP, HP, CP wins. With mpUse 0, hpUse 50 and cpUse 20,
    // only the HP label appears, showing 50; if all are zero, none appears.
    for (const auto& c : costs) {
        if (c.cost == 0) continue;
        Hud::SetLabel(c.label, Hud::ShortDecimal(c.cost));
        ShowLabel(c.label, true);
        break;
    }
    Hud::Report("skill tooltip", row->name);
}

}  // namespace Vantrel::View
