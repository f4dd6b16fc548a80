/*
 * Runs the scripts' timing by adding up or counting down the frame's deltaTime; the stretch
 * instead reads the screen size whenever it is called.
 */
#include "ui/LayoutScripts.h"

#include "engine/Application.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace Vantrel::View {

void UIFunc_Strech::Strech() {
    engine::GameObject* target = m_pcStrechBaseObj.Get(transform());
    if (!target) return;
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    target->transform()->setLocalScale(engine::Vector3(w, h, 0));
    if (auto* box = target->GetComponent<engine::BoxCollider>()) box->setSize(engine::Vector3(w, h, 1));
}

void UIMessageTip::SetCapionInfo(const std::string& showInfo, float time) {
    engine::Transform* label = transform()->Find("Label");
    // Without a "Label" child the text is skipped, but the time still starts, so the tip ends as
    // usual.
    DescriptionLabel = label ? label->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
    if (DescriptionLabel) DescriptionLabel->setText(showInfo);
    restTime = time;
}

void UIMessageTip::Update() {
    restTime -= engine::Time::deltaTime();
    // restTime starts at 0, so a tip that never got SetCapionInfo ends on its first update with a
    // positive deltaTime.
    if (restTime >= 0) return;
    transform()->SetParent(nullptr, true);
    engine::Destroy(gameObject());
}

void SetActiveScript::Update() {
    currentTime += engine::Time::deltaTime();
    if (currentTime < time) return;
    // The overshoot is dropped: with time 1 and frames of 0.4, the switch comes at 1.2 and
    // counting restarts from 0, not 0.2.
    currentTime = 0;
    gameObject()->SetActive(active);
}

void NewBehaviourScript::Apply() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>())
        if (engine::Material* m = r->material()) m->SetFloat(kProperty, currStr);
}

void NewBehaviourScript::Start() { Apply(); }

void NewBehaviourScript::Update() {
    timeGoes += engine::Time::deltaTime();
    // With str 2 and fadeIn 1, the value is 1 after half a second and stays at 2 from 1 until the
    // stay is over.
    if (timeGoes < fadeIn) currStr = fadeIn > 0 ? timeGoes * str / fadeIn : str;
    else if (timeGoes < fadeIn + stay) currStr = str;
    else currStr = str - (timeGoes - fadeIn - stay) / (fadeOut > 0 ? fadeOut : 1);
    Apply();
}

}  // namespace Vantrel::View
