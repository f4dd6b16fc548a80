/*
 * Ties a fixed row of portrait buttons to enemy heroes through weak pointers; a head is free when
 * its pointer has expired. An eGameEvent_AddOrDelEnemy event fills the first free head or closes
 * the hero's head, and Update then refreshes the filled heads and closes those whose hero no
 * longer belongs there. A closing head slides out and hides its button only when the tween ends.
 * Update opens nothing: a hero who comes back needs a new add event.
 */
#include "hud/EnemyWindow.h"

#include <cmath>

#include "battle/EntityFSM.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "hud/HudReport.h"
#include "hud/HudWidgets.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

using GameEntity::Iplayer;
using GameEntity::PlayerManager;

using Hud::SetShown;

namespace {
// Gives null for a null root, a missing child or a child without a Sprite, so the callers test the
// result before use.
engine::ui::Sprite* SpriteAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::ui::Sprite>() : nullptr;
}
void ReportHead(const char* what, const Iplayer& pl) {
    if (Hud::Reporting()) Hud::Report(what, pl.GameUserNick.empty() ? pl.ModelName : pl.GameUserNick);
}
}  // namespace

// ---------------------------------------------------------------- one head

EnemyHeadInfo::EnemyHeadInfo(ButtonOnPress* button) : teamPress(button) {
    engine::Transform* root = button->transform();
    ShowSprite = SpriteAt(root, "SpriteShow");
    SelectSprite = SpriteAt(root, "SpriteSelect");
    HpSlider = SpriteAt(root, "Progress Bar/Foreground");
    if (SelectSprite) SetShown(SelectSprite->gameObject(), false);
    // The layout position is kept before the button moves, because both slides are reckoned from
    // it. The zero-second tween then parks the button kSlideOut further along x: a rest x of -50
    // gives 60.
    orignalPos = root->localPosition();
    uit = engine::ui::TweenPosition::Begin(button->gameObject(), 0, orignalPos + engine::Vector3{kSlideOut, 0, 0});
    SetShown(button->gameObject(), false);
}

void EnemyHeadInfo::OpenInfo(const std::shared_ptr<Iplayer>& pl) {
    Player = pl;
    ButtonOnPress* button = teamPress.get();
    if (!button) return;
    // A slide-out may still be running on this head, since CloseInfo frees it at once. Its finish
    // handler has to go first, or Finished would hide the button while the new hero's portrait is
    // on show.
    if (uit && finishToken_ != 0) uit->onFinished.Remove(finishToken_);
    finishToken_ = 0;
    SetShown(button->gameObject(), true);
    uit = engine::ui::TweenPosition::Begin(button->gameObject(), 0.2f, orignalPos);
    if (ShowSprite) {
        // A hero type without a row gets the sprite name "0".
        const HeroSelectConfigInfo* row = ConfigReader::GetHeroSelectInfo(static_cast<std::int32_t>(pl->ObjTypeID));
        ShowSprite->setSpriteName(std::to_string(row ? row->HeroSelectHead : 0));
    }
}

// Clearing Player first frees the head for another hero during the half-second slide. The button
// stays visible until Finished runs, and the token test keeps that handler from being added twice.
void EnemyHeadInfo::CloseInfo() {
    Player.reset();
    ButtonOnPress* button = teamPress.get();
    if (!button) return;
    uit = engine::ui::TweenPosition::Begin(button->gameObject(), 0.5f, orignalPos + engine::Vector3{kSlideOut, 0, 0});
    if (SelectSprite) SetShown(SelectSprite->gameObject(), false);
    if (uit && finishToken_ == 0) finishToken_ = uit->onFinished.Add([this](engine::ui::Tween*) { Finished(); });
}

void EnemyHeadInfo::Finished() {
    if (uit && finishToken_ != 0) uit->onFinished.Remove(finishToken_);
    finishToken_ = 0;
    if (ButtonOnPress* button = teamPress.get()) SetShown(button->gameObject(), false);
}

void EnemyHeadInfo::OnUpdateHp() {
    auto pl = Player.lock();
    if (!pl || !HpSlider) return;
    // Fills by the share of health, so 450 of 600 gives 0.75; a zero maximum or a quotient that is
    // not finite gives an empty bar.
    HpSlider->setFillAmount(pl->HpMax != 0 && std::isfinite(pl->Hp / pl->HpMax) ? pl->Hp / pl->HpMax : 0);
    SetShown(HpSlider->gameObject(), true);
}

void EnemyHeadInfo::OnSelect(bool isVis) {
    if (SelectSprite) SetShown(SelectSprite->gameObject(), isVis);
}

// ---------------------------------------------------------------- the window

EnemyWindow::EnemyWindow() {
    mScenesType = EScenesType::EST_Play;
    mResName = GameDefine::GameConstDefine::LoadEnemyUI;
    mResident = false;
}

void EnemyWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &EnemyWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &EnemyWindow::Hide));
}

void EnemyWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayEnter, Callback<>(this, &EnemyWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_GamePlayExit, Callback<>(this, &EnemyWindow::Hide));
}

void EnemyWindow::InitWidget() {
    mEnemyTeamList.clear();
    engine::GameObject* manager = Child("EnemyTeamManager");
    if (!manager) return;
    const int n = manager->transform()->childCount();
    for (int i = 0; i < n; ++i) {
        engine::Transform* child = manager->transform()->GetChild(i);
        auto* button = child ? child->gameObject()->GetComponent<ButtonOnPress>() : nullptr;
        if (!button) continue;
        button->AddListener(i, Callback<int, bool>(this, &EnemyWindow::EnemyTeamSelectFunc));
        mEnemyTeamList.push_back(std::make_unique<EnemyHeadInfo>(button));
    }
}

void EnemyWindow::OnAddListener() {
    EventCenter::AddListener(EGameEvent::eGameEvent_AddOrDelEnemy, Callback<CEvent>(this, &EnemyWindow::OnEvent));
}

void EnemyWindow::OnRemoveListener() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_AddOrDelEnemy, Callback<CEvent>(this, &EnemyWindow::OnEvent));
}

void EnemyWindow::OnEvent(const CEvent& eve) {
    const auto* target = eve.GetParamAs<std::shared_ptr<Iplayer>>("Target");
    const bool* add = eve.GetParamAs<bool>("Add");
    if (!target || !add) return;
    if (*add) AddPlayerEnemy(*target);
    else RemovePlayerEnemy(*target);
}

// Null counts as already present, so GetEmptyHeadInfo turns it away before AddPlayerEnemy reads
// from it. Otherwise null would match the empty heads, whose lock() gives null too.
bool EnemyWindow::HasPlayerHead(const std::shared_ptr<Iplayer>& pl) const {
    if (!pl) return true;
    for (const auto& head : mEnemyTeamList)
        if (head->Player.lock() == pl) return true;
    return false;
}

EnemyHeadInfo* EnemyWindow::GetEmptyHeadInfo(const std::shared_ptr<Iplayer>& pl) {
    if (HasPlayerHead(pl)) return nullptr;
    // Heroes of the local hero's own camp get no head; while there is no local hero the camp is
    // not tested. With every head taken the result is null and the newcomer is left out.
    GameEntity::Iselfplayer* local = Vantrel::Hud::LocalPlayer();
    if (local && pl->EntityCamp == local->EntityCamp) return nullptr;
    for (const auto& head : mEnemyTeamList)
        if (head->Player.expired()) return head.get();
    return nullptr;
}

void EnemyWindow::AddPlayerEnemy(const std::shared_ptr<Iplayer>& pl) {
    EnemyHeadInfo* head = GetEmptyHeadInfo(pl);
    if (!head) return;
    head->OpenInfo(pl);
    head->OnUpdateHp();
    GameEntity::Iselfplayer* local = Vantrel::Hud::LocalPlayer();
    auto lock = local ? local->LockTarget() : nullptr;
    if (lock && lock->GameObjGUID == pl->GameObjGUID) head->OnSelect(true);
    ReportHead("enemy head in", *pl);
}

void EnemyWindow::RemovePlayerEnemy(const std::shared_ptr<Iplayer>& pl) {
    if (!pl) return;
    for (auto it = mEnemyTeamList.rbegin(); it != mEnemyTeamList.rend(); ++it) {
        if ((*it)->Player.lock() != pl) continue;
        (*it)->CloseInfo();
        ReportHead("enemy head out", *pl);
        return;
    }
}

void EnemyWindow::Update(float) {
    // Works on every fifth frame only, so health, marks and the range test can lag by up to four
    // frames.
    if (engine::Time::frameCount() % 5 != 0) return;
    GameEntity::Iselfplayer* local = Vantrel::Hud::LocalPlayer();
    if (!local || !local->realObject) return;
    auto lock = local->LockTarget();
    for (const auto& head : mEnemyTeamList) {
        // This strong pointer keeps the hero alive through the pass: CloseInfo resets the head's
        // own link, yet ReportHead still reads the name.
        auto pl = head->Player.lock();
        if (!pl || !pl->realObject) continue;
        const float d = engine::Vector3::Distance(pl->realObject->transform()->position(), local->realObject->transform()->position());
        // A hero at exactly kRange keeps the head; 20.1 units closes it.
        if (d > kRange || pl->IsDead() || !pl->realObject->activeInHierarchy()) {
            head->CloseInfo();
            ReportHead("enemy head out", *pl);
            continue;
        }
        head->OnUpdateHp();
        // pl is not null here, so with no locked target the comparison fails and the mark goes
        // off.
        head->OnSelect(lock == pl);
    }
}

void EnemyWindow::EnemyTeamSelectFunc(int index, bool) {
    if (index < 0 || static_cast<std::size_t>(index) >= mEnemyTeamList.size()) return;
    auto pl = mEnemyTeamList[static_cast<std::size_t>(index)]->Player.lock();
    if (!pl) return;
    // Indexes 0 to 2 lock their hero; a tap on index 3 or above is only logged.
    if (index <= ENEMY_THR) {
        if (GameEntity::Iselfplayer* local = Vantrel::Hud::LocalPlayer()) local->SetSyncLockTarget(pl);
    }
    engine::Log::Debug("EnemyTeamSelectFunc  " + std::to_string(index));
}

}  // namespace Vantrel::View
