/*
 * Shows hit numbers from a pool that the manager's Awake fills once. CreateCrticalStrike picks a
 * free number, which is activated, placed over the unit, given its text and set fading. The end of
 * the fade runs FinishMove, which hides the number and reports its place back through Freed. isAni
 * marks a number as taken, and firstFree_ tells the search where to begin, so the two have to
 * change together.
 */
#include "hud/CrticalStrikeManager.h"

#include <cstdlib>
#include <limits>

#include "battle/Ientity.h"
#include "core/GameMethod.h"
#include "core/GameObjectPool.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"
#include "hud/HudProjection.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"

// ---------------------------------------------------------------- one number

void CrticalStrike::Awake() {
    if (engine::Transform* t = transform()->Find("DigitNum")) DigitNum = t->gameObject()->GetComponent<engine::ui::Label>();
}

void CrticalStrike::Init(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity) {
    gameObject()->SetActive(true);
    CrticalOwner = entity;
}

void CrticalStrike::UpdatePosition(engine::Transform* targetTran) {
    engine::ui::UICamera* ui = GameDefine::GameMethod::GetUiCamera();
    engine::Vector3 at;
    // When the point cannot be projected, the number keeps its earlier position.
    if (targetTran && Vantrel::Hud::WorldToUiLocal(engine::Camera::main(), ui ? ui->cachedCamera() : nullptr, transform()->parent(),
                                                   targetTran->position(), at))
        transform()->setLocalPosition(at);
}

void CrticalStrike::SetShowDighit(int count) {
    if (DigitNum) {
        // The label keeps its text buffer: the digits are written into it in place.
        std::string text = DigitNum->text();
        text.clear();
        Vantrel::Hud::AppendInt(text, count);
        text += '!';
        DigitNum->setText(std::move(text));
    }
    isAni = true;
    itwee = engine::ui::TweenAlpha::Begin(gameObject(), 1.2f, 0);
    if (engine::ui::TweenAlpha* t = itwee.get()) {
        t->from = 1;
        t->setValue(1);
        // The number holds for 0.34 s and then fades for 1.2 s, so it occupies its place in the
        // pool for about 1.54 s.
        t->delay = 0.34f;
        // The handler is added on the first showing only and serves all later ones.
        if (!hooked_) {
            t->onFinished.Add([this](engine::ui::Tween*) {
                if (isAni) FinishMove();
            });
            hooked_ = true;
        }
    }
}

void CrticalStrike::FinishMove() {
    if (engine::ui::TweenAlpha* t = itwee.get()) {
        t->setValue(1);
        t->duration = 1;
    }
    isAni = false;
    gameObject()->SetActive(false);
    if (CrticalStrikeManager* m = manager.get()) m->Freed(place);
}

// ---------------------------------------------------------------- the pool

void CrticalStrikeManager::Awake() {
    Instance = this;
    CrticalStrikeList.clear();
    firstFree_ = 0;
    for (int i = 0; i < index; ++i) {
        engine::GameObject* go = Vantrel::GameObjectPool::Instance().GetGO(res);
        if (!go) break;
        go->transform()->SetParent(transform(), false);
        go->transform()->setLocalScale(engine::Vector3::one());
        go->transform()->setLocalPosition(engine::Vector3::zero());
        auto* number = go->GetComponent<CrticalStrike>();
        if (!number) number = go->AddComponent<CrticalStrike>();
        number->manager = this;
        // The size before emplace_back is the index this number is about to get. Freed relies on
        // the two being equal.
        number->place = CrticalStrikeList.size();
        go->SetActive(false);
        CrticalStrikeList.emplace_back(number);
    }
}

void CrticalStrikeManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

int CrticalStrikeManager::showing() const {
    int n = 0;
    for (const auto& c : CrticalStrikeList) n += c && c->isAni ? 1 : 0;
    return n;
}

void CrticalStrikeManager::CreateCrticalStrike(int count, const std::shared_ptr<Vantrel::GameEntity::Ientity>& tran) {
    if (count == 0) return;
    // The most negative int has no positive counterpart: the largest number is shown.
    const int shown = count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(count);
    // Places before firstFree_ are not searched. With 0 and 1 showing, firstFree_ is 2; when 0
    // ends, Freed(0) sets it back to 0. The next hit takes 0 and sets it to 1, and the hit after
    // that skips 1, still showing, and takes 2. With all five showing it is 5 and the loop does
    // not run.
    for (std::size_t i = firstFree_; i < CrticalStrikeList.size(); ++i) {
        CrticalStrike* number = CrticalStrikeList[i].get();
        if (!number || number->isAni) continue;
        firstFree_ = i + 1;
        number->Init(tran);
        if (tran && tran->realObject) number->UpdatePosition(tran->realObject->transform());
        number->SetShowDighit(shown);
        if (Vantrel::Hud::Reporting()) Vantrel::Hud::Report("critical hit", number->DigitNum ? number->DigitNum->text() : "");
        return;
    }
}
