/*
 * Runs one shared bar from static state: a start call stores the kind and the span,
 * ProgressBarInit makes the layout if there is none, shows it and restarts the count, and Update
 * on the component then fills it frame by frame. A skill bar hides itself once full, while an
 * absorb bar stays up until hideProgressBar is called. The sprite fields belong to the component
 * and are looked up in OnEnable, so the static code reaches them through Instance.
 */
#include "hud/ProgressBarInterface.h"

#include <cmath>
#include <string>

#include "core/Debugger.h"
#include "core/GameMethod.h"
#include "core/ResourcesManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "hud/HudReport.h"
#include "hud/HudText.h"

namespace {
void Announce() {
    if (!Vantrel::Hud::Reporting()) return;
    std::string s = ProgressBarInterface::barType == ProgressBarInterface::BarType::BarAbsorb ? "absorbing" : "casting";
    s += ", filling over " + Vantrel::Hud::ShortDecimal(ProgressBarInterface::time) + " s";
    Vantrel::Hud::Report("channel bar", s);
}
}  // namespace

void ProgressBarInterface::startProgressBar(float totalTime) {
    barType = BarType::BarSkill;
    // A time from a table or a server: a bar needs a finite, positive span.
    time = std::isfinite(totalTime) && totalTime > 0 ? totalTime : 0;
    ProgressBarInit();
}

void ProgressBarInterface::startProgressBar(BarType bType, int) {
    Debugger::Log("startProgressBar(BarType bType, int skillID)");
    barType = bType;
    // A skill bar leaves `time` as it stands, so it runs the span of the bar before it: 2.5 s
    // after a skill bar of 2.5 s, 3 s after an absorb bar.
    if (bType == BarType::BarAbsorb) time = 3;
    ProgressBarInit();
}

void ProgressBarInterface::hideProgressBar() {
    engine::GameObject* root = rootNode.get();
    if (!root || !root->activeSelf()) return;
    root->SetActive(false);
    Vantrel::Hud::Report("channel bar", "hidden");
}

bool ProgressBarInterface::shown() {
    engine::GameObject* root = rootNode.get();
    return root && root->activeInHierarchy();
}

void ProgressBarInterface::ProgressBarInit() {
    // Later starts find rootNode set and just show it again. When the camera or the prefab is
    // missing, rootNode stays empty, so the next start tries the load again.
    if (!rootNode) {
        engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
        auto unit = Vantrel::Resource::ResourcesManager::Instance().loadImmediate(
            kLayout, Vantrel::Resource::ResourceType::PREFAB, "Resources");
        auto prefab = unit ? unit->AssetAs<engine::PrefabAsset>() : nullptr;
        if (!cam || !prefab || !prefab->root) {
            Debugger::LogError(std::string("load unit failed") + kLayout);
            return;
        }
        engine::GameObject* go = engine::Instantiate(prefab->root.get(), cam->transform(), false);
        go->transform()->setLocalPosition(engine::Vector3::zero());
        go->transform()->setLocalScale(engine::Vector3::one());
        rootNode = go;
    }
    isStart = true;
    if (!rootNode->activeSelf()) rootNode->SetActive(true);
    timeCounter = 0;
    if (ProgressBarInterface* bar = Instance.get()) bar->setProgress(0);
    Announce();
}

void ProgressBarInterface::Awake() { Instance = this; }

void ProgressBarInterface::OnEnable() {
    // startX keeps the sprite's resting x, from which SetEffectPos measures the glint.
    if (!progressBar) {
        if (engine::Transform* t = transform()->Find("Postion/Foreground"))
            progressBar = t->gameObject()->GetComponent<engine::ui::Sprite>();
        if (engine::Transform* t = transform()->Find("Postion/load_flash")) objEffect = t->gameObject();
        if (progressBar) startX = progressBar->transform()->localPosition().x;
    }
    if (progressBar) progressBar->setFillAmount(0);
}

void ProgressBarInterface::setProgress(float progress) {
    if (!progressBar) return;
    progressBar->setFillAmount(progress);
    SetEffectPos();
}

void ProgressBarInterface::SetEffectPos() {
    if (!progressBar || !objEffect) return;
    const engine::Vector3 fill = progressBar->transform()->localPosition();
    // With startX 10, a width of 200 and a fill of 0.5, the glint lies at x = 10 + 0.5 * 200 =
    // 110.
    objEffect->transform()->setLocalPosition(
        {startX + progressBar->fillAmount() * static_cast<float>(progressBar->width()), fill.y, fill.z - 50});
}

void ProgressBarInterface::Update() {
    if (!isStart) return;
    // Drawn before this frame's time is added, so a new bar shows empty for its first frame. A
    // span of 0 counts as full, which also avoids dividing by zero.
    setProgress(time > 0 ? timeCounter / time : 1);
    timeCounter += engine::Time::deltaTime();
    if (timeCounter > time) {
        timeCounter = time;
        isStart = false;
        setProgress(1);
        Vantrel::Hud::Report("channel bar", "full");
        if (barType == BarType::BarSkill) hideProgressBar();
    }
}
