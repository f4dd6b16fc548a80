/*
 * Draws a unit's life plate: health for all, absorb cost for monsters and soldiers, a timer for
 * buildings, and mana, level, name and damage trail for heroes. Awake finds the widgets and Init
 * binds the plate to an owner, again for each new one as plates are pooled. The plate holds its
 * owner weakly, so the methods check that it still exists before reading it. SetXueTiaoInfo and
 * the Update methods then copy the owner's values to the widgets, while ResetXueTiaoValue clears
 * what the last owner left.
 */
#include "hud/XueTiaoUI.h"

#include <algorithm>
#include <cmath>

#include "battle/Ientity.h"
#include "battle/Iplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/GameMethod.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "hud/HudProjection.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "tutorial/tips/SceneGuideTaskManager.h"

using Vantrel::GameEntity::EntityType;
using Vantrel::GameEntity::Ientity;

using Vantrel::Hud::SetShown;

namespace {
// Gives null when the root, the child or its component is missing, so a layout may leave widgets
// out.
template <typename T>
T* Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Gives 0 for a zero divisor or a result that is not finite. It does not clamp: 30 of 120 is 0.25,
// but 150 of 100 is 1.5.
float Ratio(float a, float b) { return b != 0 && std::isfinite(a / b) ? a / b : 0; }

bool OnTutorialMap() {
    return Vantrel::GuideDate::SceneGuideTaskManager::Instance().IsNewsGuide() !=
           Vantrel::GuideDate::SceneGuideType::NoGuide;
}

bool IsSoldierKind(const Ientity& e) {
    return e.entityType == EntityType::Soldier || e.entityType == EntityType::AltarSoldier;
}

// The name a player reads over a unit, for what the HUD reports.
std::string ShownName(const Ientity& e) {
    // A hero's nickname comes first, then the name in the NPC table, then the model name.
    if (const auto* hero = dynamic_cast<const Vantrel::GameEntity::Iplayer*>(&e); hero && !hero->GameUserNick.empty())
        return hero->GameUserNick;
    if (const NpcConfigInfo* row = ConfigReader::GetNpcInfo(e.NpcGUIDType)) return row->NpcName;
    return e.ModelName;
}
}  // namespace

// ---------------------------------------------------------------- base

void XueTiaoUI::Awake() {
    hpSprite = Find<engine::ui::Sprite>(transform(), HpPath());
    labelCost = Find<engine::ui::Label>(transform(), "CP");
}

void XueTiaoUI::Init(const std::shared_ptr<Ientity>& entity) {
    engine::ui::UICamera* ui = GameDefine::GameMethod::GetUiCamera();
    _ui2dCamera = ui ? ui->cachedCamera() : nullptr;
    _mainCamera = engine::Camera::main();
    uiDebugInfo = Find<engine::ui::Label>(transform(), "Name");
    if (uiDebugInfo) {
        SetShown(uiDebugInfo->gameObject(), true);
        // Clears the name a former owner may have left on a pooled plate. It has to happen before
        // GetXueTiaoHeight below, which on a hero plate may write a scripted opponent's name into
        // the same label.
        if (!entity || entity->entityType != EntityType::Player) uiDebugInfo->setText("");
    }
    xueTiaoOwner = entity;
    // Kept beside the weak pointer so that Update can read the owner each frame without locking
    // it; valid only after the weak pointer has been checked.
    ownerRaw_ = entity.get();
    // Forgets the last reported value, so the new owner's health is reported even if it equals the
    // former owner's.
    reportedHp_ = -1;
    // Reads the owner, so it must follow the two assignments above.
    xueTiaoHeight = GetXueTiaoHeight();
}

float XueTiaoUI::GetXueTiaoHeight() {
    auto o = owner();
    const NpcConfigInfo* row = o ? ConfigReader::GetNpcInfo(o->NpcGUIDType) : nullptr;
    return row ? row->NpcXueTiaoHeight : 0;
}

// Hides the plate by moving it aside, not by deactivating it. Clearing mNeedUpdate is what keeps
// the next Update from bringing it back; showing it again waits for that Update to place it.
void XueTiaoUI::SetVisible(bool val) {
    if (!val) transform()->setLocalPosition({kParked, 0, 0});
    mNeedUpdate = val;
}

float XueTiaoUI::hpFill() const { return hpSprite ? hpSprite->fillAmount() : 0; }

bool XueTiaoUI::costShown() const { return labelCost && labelCost->gameObject()->activeSelf(); }

void XueTiaoUI::UpdateHP() {
    auto o = owner();
    if (!o) return;
    if (hpSprite) hpSprite->setFillAmount(Ratio(o->Hp, o->HpMax));
    ReportHp();
}

void XueTiaoUI::ReportHp() {
    if (!Vantrel::Hud::Reporting()) return;
    auto o = owner();
    // Written as a negated comparison so that a NaN maximum is turned away along with zero and
    // negative ones.
    if (!o || !(o->HpMax > 0)) return;
    const int hp = Vantrel::Hud::WholeNumber(o->Hp);
    // Compares whole numbers, so a change too small to alter the rounded health is not reported.
    if (hp == reportedHp_) return;
    reportedHp_ = hp;
    std::string s;
    Vantrel::Hud::FormatRatio(s, o->Hp, o->HpMax);
    Vantrel::Hud::Report("plate " + ShownName(*o), "HP " + s);
}

namespace {
// Every frame for every plate: the frame's map, taken once for all the plates under one
// parent, applied to the point over the target.
[[gnu::always_inline]] inline void Follow(engine::Transform* self, const engine::Ref<engine::Camera>& main,
                                          const engine::Ref<engine::Camera>& ui, const engine::Transform* target,
                                          float height) {
    const Vantrel::Hud::detail::UiMap* m = Vantrel::Hud::FrameMap(main, ui, self->parent());
    // Without a map for this frame the plate stays where it was.
    if (!m) return;
    engine::Vector3 p = target->position();
    // The height is added in the world, before projection, so the gap on screen shrinks with
    // distance under a perspective camera.
    p.y += height;
    engine::Vector3 at;
    Vantrel::Hud::detail::Apply(*m, p, at);
    self->setLocalPosition(at);
}
}  // namespace

// Places the plate once, at once, even while SetVisible has stopped the updates.
void XueTiaoUI::UpdatePosition(engine::Transform* target) {
    if (target) Follow(transform(), _mainCamera, _ui2dCamera, target, xueTiaoHeight);
}

void XueTiaoUI::Update() {
    // The expiry check must stay ahead of any use of ownerRaw_, which would dangle once the owner
    // is gone.
    if (!mNeedUpdate || xueTiaoOwner.expired()) return;
    // Alive (the weak pointer says so) on this thread for the rest of the step.
    const engine::GameObject* model = ownerRaw_ ? ownerRaw_->realObject.get() : nullptr;
    if (model) Follow(gameObject()->transform(), _mainCamera, _ui2dCamera, model->transform(), xueTiaoHeight);
}

// Plates without a damage trail ignore the hit; XueTiaoPlayer has its own version.
void XueTiaoUI::XueTiaoDmgShow(float, float, float) {}

void XueTiaoUI::ResetXueTiaoValue() {
    if (hpSprite) hpSprite->setFillAmount(0);
}

// Gives -1 for a unit that cannot be absorbed, while 0 is a real price. For a locked enemy the
// price doubles if it is a soldier of another camp: 40 becomes 80, but a monster's 40 stays 40.
// Without a local player nothing doubles.
int XueTiaoUI::AbsorbCost(bool forLockedEnemy) const {
    auto o = owner();
    const NpcConfigInfo* row = o ? ConfigReader::GetNpcInfo(o->NpcGUIDType) : nullptr;
    if (!row || row->NpcCanControl != CanControl) return -1;
    const int cost = Vantrel::Hud::WholeNumber(row->NpcConsumeCp);
    if (!forLockedEnemy) return cost;
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    const auto* local = players ? players->LocalPlayer.get() : nullptr;
    const bool enemy = local && o->EntityCamp != local->EntityCamp;
    // Doubling a table value: kept inside int's range.
    return enemy && IsSoldierKind(*o) ? Vantrel::Hud::WholeNumber(2.0 * cost) : cost;
}

void XueTiaoUI::IsXueTiaoCpVib(bool isVis) {
    if (!labelCost) return;
    if (isVis) {
        // Asks for the locked-enemy price, whereas SetXueTiaoInfo shows the plain one from the
        // table.
        const int cost = AbsorbCost(true);
        if (cost >= 0) {
            std::string s = "CP ";
            Vantrel::Hud::AppendInt(s, cost);
            labelCost->setText(s);
        }
    }
    SetShown(labelCost->gameObject(), isVis);
}

// ---------------------------------------------------------------- monsters and soldiers

namespace {
// Health is updated before the label is tested, so a layout without a cost label still shows it. A
// cost of 0 is shown as "CP 0"; a negative one hides the label.
void CostInfo(XueTiaoUI& plate, engine::ui::Label* label, int cost) {
    plate.UpdateHP();
    if (!label) return;
    if (cost >= 0) {
        std::string s = "CP ";
        Vantrel::Hud::AppendInt(s, cost);
        label->setText(s);
    }
    SetShown(label->gameObject(), cost >= 0);
}
// Hides the label as well as clearing it; CostInfo brings it back if the new owner has a price.
void ResetCost(engine::ui::Sprite* hp, engine::ui::Label* label) {
    if (hp) hp->setFillAmount(0);
    if (!label) return;
    label->setText("");
    SetShown(label->gameObject(), false);
}
}  // namespace

void XueTiaoMonster::Awake() { XueTiaoUI::Awake(); }
void XueTiaoMonster::ResetXueTiaoValue() { ResetCost(hpSprite.get(), labelCost.get()); }
void XueTiaoMonster::SetXueTiaoInfo() { CostInfo(*this, labelCost.get(), AbsorbCost(false)); }

void XueTiaoSoldier::Awake() { XueTiaoUI::Awake(); }
void XueTiaoSoldier::ResetXueTiaoValue() { ResetCost(hpSprite.get(), labelCost.get()); }
void XueTiaoSoldier::SetXueTiaoInfo() { CostInfo(*this, labelCost.get(), AbsorbCost(false)); }

// ---------------------------------------------------------------- buildings

void XueTiaoBuilding::Awake() {
    XueTiaoUI::Awake();
    TimeSlider = Find<engine::ui::ProgressBar>(transform(), "Time");
}

void XueTiaoBuilding::Update() {
    // The base call returns early for a parked plate, but only from itself: the timer below goes
    // on running while the plate is out of sight.
    XueTiaoUI::Update();
    auto o = xueTiaoOwner.lock();
    if (!TimeSlider || !o || !(o->EntityOverplusTotalTime > 0)) return;
    // The time left is stored on the unit, not the plate, and this line counts it down, stopping
    // at zero.
    o->EntityOverplusRemainTime = std::max(0.0f, o->EntityOverplusRemainTime - engine::Time::deltaTime());
    TimeSlider->setValue(Ratio(o->EntityOverplusRemainTime, o->EntityOverplusTotalTime));
}

// ---------------------------------------------------------------- heroes

void XueTiaoPlayer::Awake() {
    XueTiaoUI::Awake();
    mpSprite = Find<engine::ui::Sprite>(transform(), "Control_Mp/Foreground");
    labelLevel = Find<engine::ui::Label>(transform(), "Level/Label");
    labelName = Find<engine::ui::Label>(transform(), "Name");
    // The holder is moved to where the trail begins, while the sprite inside it takes the width
    // and the fade.
    if (engine::Transform* t = transform()->Find("Control_Hp/ProgressHide")) hideSlider = t;
    hideSprite = Find<engine::ui::Sprite>(transform(), "Control_Hp/ProgressHide/HideBg");
    if (hideSprite) hideSprite->setFillAmount(0);
}

// Keeps a half-faded trail from showing when the plate is enabled again.
void XueTiaoPlayer::OnDisable() {
    if (hideSprite) hideSprite->setFillAmount(0);
}

// Heroes take their height from the hero table. Soldier kinds on the tutorial map use the NPC
// table instead and get their fixed name, level and mana here as a side effect.
float XueTiaoPlayer::GetXueTiaoHeight() {
    auto o = owner();
    if (!o) return 0;
    if (OnTutorialMap() && IsSoldierKind(*o)) {
        ShowGuideXueTiaoInfo();
        const NpcConfigInfo* row = ConfigReader::GetNpcInfo(o->NpcGUIDType);
        return row ? row->NpcXueTiaoHeight : 0;
    }
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(o->NpcGUIDType);
    return row ? row->HeroXueTiaoHeight : 0;
}

// Takes a fill from 0 to 1, not mana points.
void XueTiaoPlayer::SetMp(float mp) {
    if (mpSprite) mpSprite->setFillAmount(mp);
}

float XueTiaoPlayer::mpFill() const { return mpSprite ? mpSprite->fillAmount() : 0; }
float XueTiaoPlayer::trailFill() const { return hideSprite ? hideSprite->fillAmount() : 0; }
int XueTiaoPlayer::trailWidth() const { return hideSprite ? hideSprite->width() : 0; }

void XueTiaoPlayer::UpdateMp() {
    auto o = owner();
    if (!o) return;
    SetMp(Ratio(o->Mp, o->MpMax));
}

void XueTiaoPlayer::UpdateLevel() {
    auto o = owner();
    if (!o || !labelLevel) return;
    std::string s;
    Vantrel::Hud::AppendInt(s, o->Level);
    // The label is written, and the level reported, only when the text changes.
    if (labelLevel->text() != s) {
        labelLevel->setText(s);
        if (Vantrel::Hud::Reporting() && o->Level > 0) Vantrel::Hud::Report("plate " + ShownName(*o), "level " + s);
    }
    // Comes last so that the scripted level replaces the one just written.
    ShowGuideXueTiaoInfo();
}

// Does nothing unless a soldier kind wears a hero plate on the tutorial map. The three known ids
// get a name; the others keep theirs but still show level 4 and full mana.
void XueTiaoPlayer::ShowGuideXueTiaoInfo() {
    auto o = owner();
    if (!o || !OnTutorialMap() || !IsSoldierKind(*o)) return;
    const char* name = nullptr;
    switch (o->NpcGUIDType) {
        case 21025: name = "Centaur Chieftain"; break;
        case 21024: name = "Black Widow"; break;
        case 21017: name = "Ivrey"; break;
        default: break;
    }
    if (name && labelName) labelName->setText(name);
    if (labelLevel) labelLevel->setText("4");
    SetMp(1);
}

void XueTiaoPlayer::ResetXueTiaoValue() {
    if (hpSprite) hpSprite->setFillAmount(0);
    SetMp(0);
    if (labelLevel) labelLevel->setText("");
    // Fills the scripted values in again after the clearing above; run earlier, they would be
    // wiped.
    ShowGuideXueTiaoInfo();
}

void XueTiaoPlayer::SetXueTiaoInfo() {
    UpdateHP();
    UpdateMp();
    UpdateLevel();
    auto o = owner();
    // Other units on a hero plate have no nickname and keep the text already there.
    if (o && o->entityType == EntityType::Player && labelName) {
        if (const auto* hero = dynamic_cast<const Vantrel::GameEntity::Iplayer*>(o.get())) labelName->setText(hero->GameUserNick);
    }
    ShowGuideXueTiaoInfo();
}

// Lays a strip over the health just lost, starting where the remaining health ends. With 500 of
// 1000 left after a hit of 250 and a bar 200 wide, it starts at 100 and is 50 wide.
void XueTiaoPlayer::XueTiaoDmgShow(float currentHp, float dmg, float maxHp) {
    if (!(dmg > 0) || !hideSlider || !hideSprite || !hpSprite || !(maxHp > 0)) return;
    const float barScale = hpSprite->transform()->localScale().x;
    if (dmg / maxHp * barScale == 0) return;
    const float barWidth = static_cast<float>(hpSprite->width());
    engine::Vector3 at = hideSlider->localPosition();
    at.x = std::clamp(currentHp / maxHp, 0.0f, 1.0f) * barWidth;
    hideSlider->setLocalPosition(at);
    // Clamped so that a hit larger than the maximum health is no wider than the bar.
    const float width = std::clamp(dmg / maxHp, 0.0f, 1.0f) * barWidth;
    hideSprite->setWidth(static_cast<int>(width));
    hideSprite->setFillAmount(1);
    // On an inactive plate nothing would fade the strip, so it is cleared straight away.
    if (gameObject()->activeInHierarchy()) StartCoroutine(SlowDown());
    else hideSprite->setFillAmount(0);
    if (Vantrel::Hud::Reporting())
        if (auto o = owner()) Vantrel::Hud::Report("plate " + ShownName(*o), "damage trail " + std::to_string(static_cast<int>(width)) + " px");
}

// After a first pause, takes off 0.05 every 0.05 s, so a full strip is gone after about twenty
// steps, roughly one second.
engine::Routine XueTiaoPlayer::SlowDown() {
    if (!hideSlider || !gameObject()->activeInHierarchy()) co_return;
    engine::WaitForSeconds first(0.05f);
    co_await first;
    // Tested again after each wait, since the sprite may have been destroyed in between.
    while (hideSprite) {
        hideSprite->setFillAmount(hideSprite->fillAmount() - 0.05f);
        if (hideSprite->fillAmount() <= 0) co_return;
        engine::WaitForSeconds step(0.05f);
        co_await step;
    }
}
