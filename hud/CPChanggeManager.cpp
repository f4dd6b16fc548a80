/*
 * Builds a fixed set of pop-ups once, in the manager's Awake, and lends them out. CreateCPAdd
 * takes the first inactive one, Init blanks its digits, and SetCPAdd_Count sets the new digits and
 * starts the rise and the fade. The end of the fade runs FinishMove, which hides the object
 * through Reset. The active flag of a pop-up's game object marks it as taken, so hiding it is what
 * gives it back.
 */
#include "hud/CPChanggeManager.h"

#include "battle/EffectManager.h"
#include "battle/Iselfplayer.h"
#include "battle/PlayerManager.h"
#include "core/AudioManager.h"
#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"

// ---------------------------------------------------------------- one pop-up

void CPAddUI::Awake() {
    m_listsprite.clear();
    for (const char* name : {"cpAdd_1", "cpAdd_2", "cpAdd_3"}) {
        engine::Transform* t = transform()->Find(name);
        m_listsprite.emplace_back(t ? t->gameObject()->GetComponent<engine::ui::Sprite>() : nullptr);
    }
}

void CPAddUI::Init() {
    gameObject()->SetActive(true);
    // Digits of the last gain must go first: after 123, a gain of 45 would otherwise read 453.
    for (const auto& s : m_listsprite)
        if (s && s->gameObject()->activeSelf()) s->gameObject()->SetActive(false);
}

void CPAddUI::SetCPAdd_Count(const std::string& count, engine::GameObject* temp) {
    tempCp = temp;
    std::size_t used = 0;
    for (char c : count) {
        if (used >= m_listsprite.size()) break;
        // A place is used up even when its sprite is missing: without cpAdd_2, a gain of 123 shows
        // 1 and 3 in their own places.
        engine::ui::Sprite* s = m_listsprite[used++].get();
        if (!s) continue;
        const char name[2] = {c, 0};
        if (s->spriteName() != name) s->setSpriteName(name);
        s->gameObject()->SetActive(true);
    }
    if (!temp) return;
    temp->SetActive(true);
    busy = true;
    auto* players = Vantrel::GameEntity::PlayerManager::Instance;
    if (auto* hero = players ? players->LocalPlayer.get() : nullptr; hero && hero->realObject) {
        engine::Transform* at = hero->realObject->transform()->Find("hitpoint");
        Vantrel::Effect::EffectManager::Instance().CreateNormalEffect(
            "effect/other/soul_death", at ? at->gameObject() : hero->realObject.get());
    }
    // The rise runs from where the pop-up stands to m_addy above it. Reset puts it back at zero,
    // so repeated showings do not climb higher and higher.
    const engine::Vector3 from = temp->transform()->localPosition();
    if (auto* move = engine::ui::TweenPosition::Begin(temp, 0.8f, from + engine::Vector3{0, m_addy, 0})) move->from = from;
    itwee = engine::ui::TweenAlpha::Begin(temp, 0.8f, 0);
    if (engine::ui::TweenAlpha* t = itwee.get()) {
        t->from = 1;
        t->setValue(1);
        // hooked_ holds the pop-up to one handler over all its showings, and busy makes that
        // handler do nothing once Reset or ClearList has ended the showing.
        if (!hooked_) {
            t->onFinished.Add([this](engine::ui::Tween*) {
                if (busy) FinishMove();
            });
            hooked_ = true;
        }
    }
}

void CPAddUI::FinishMove() {
    if (engine::ui::TweenAlpha* t = itwee.get()) {
        // The fade ends at alpha 0, so the alpha is restored before the pop-up goes back.
        t->setValue(1);
        t->duration = 1;
    }
    Reset();
}

void CPAddUI::Reset() {
    busy = false;
    if (engine::GameObject* go = tempCp.get()) {
        go->SetActive(false);
        go->transform()->setLocalScale(engine::Vector3::one());
        go->transform()->setLocalPosition(engine::Vector3::zero());
    }
}

std::string CPAddUI::shownDigits() const {
    std::string s;
    for (const auto& sp : m_listsprite)
        if (sp && sp->gameObject()->activeSelf()) s += sp->spriteName();
    return s;
}

// ---------------------------------------------------------------- the pool

void CPChanggeManager::Awake() {
    Instance = this;
    CpAddList.clear();
    for (int i = 0; i < index; ++i) {
        engine::GameObject* go = Vantrel::GameObjectPool::Instance().GetGO(cp_path);
        // A failed fetch ends the filling. The list is then shorter than index, which is why the
        // other methods walk the list and do not count to index.
        if (!go) break;
        go->transform()->SetParent(transform(), false);
        go->transform()->setLocalScale(engine::Vector3::one());
        go->transform()->setLocalPosition(engine::Vector3::zero());
        auto* popup = go->GetComponent<CPAddUI>();
        if (!popup) popup = go->AddComponent<CPAddUI>();
        go->SetActive(false);
        CpAddList.emplace_back(popup);
    }
}

void CPChanggeManager::OnDestroy() {
    // A manager that a newer one has already replaced must not clear the newer one's Instance.
    if (Instance.get() == this) Instance = nullptr;
}

int CPChanggeManager::showing() const {
    int n = 0;
    for (const auto& p : CpAddList) n += p && p->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

void CPChanggeManager::CreateCPAdd(int count) {
    if (count == 0) return;
    for (const auto& ref : CpAddList) {
        CPAddUI* popup = ref.get();
        if (!popup || popup->gameObject()->activeSelf()) continue;
        popup->Init();
        Vantrel::AudioManager::Instance().GetMoneyAudio();
        std::string text;
        Vantrel::Hud::AppendInt(text, count);
        popup->SetCPAdd_Count(text, popup->gameObject());
        Vantrel::Hud::Report("CP gained", text);
        return;
    }
}

void CPChanggeManager::ClearList() {
    for (const auto& ref : CpAddList) {
        CPAddUI* popup = ref.get();
        if (!popup) continue;
        popup->busy = false;
        popup->gameObject()->SetActive(false);
        popup->transform()->setLocalScale(engine::Vector3::one());
        popup->transform()->setLocalPosition(engine::Vector3::zero());
    }
}
