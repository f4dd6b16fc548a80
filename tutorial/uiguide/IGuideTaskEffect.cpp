/*
 * Displays one step of the lobby guide inside a layout that is loaded on demand and found again
 * through live references. OnEnter starts each tip whose path the step's row fills in, and OnEnd
 * hides them and detaches the page handler. The mask is separate: ShowMark(true) records the state
 * of every object it raises, and ShowMark(false) uses those records to undo it, so OnEnd alone
 * does not lower anything. Trigger steps add a clock that starts with the text tip and is polled
 * by OnExecute, which sends the step's end event once.
 */
#include "tutorial/uiguide/IGuideTaskEffect.h"

#include <algorithm>

#include "config/ConfigReader.h"
#include "core/Debugger.h"
#include "core/GameConstDefine.h"
#include "core/GameMethod.h"
#include "core/LoadUiResource.h"
#include "engine/Application.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "tutorial/IGuideTaskManager.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::GuideDate {

namespace {
constexpr const char* kMaskPath = "Center/Mask";

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

engine::ui::Label* LabelOf(engine::GameObject* parent, const char* child) {
    engine::Transform* t = parent ? parent->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::ui::Label>() : nullptr;
}
}  // namespace

IGuideTaskEffect::IGuideTaskEffect(const IGuideManagerData* parentData, int id)
    : taskId(id), taskData(ConfigReader::GetIGuideInfo(id)), pData(parentData) {}

// The button belongs to the layout and can outlive this step, so a handler bound to this object
// must not stay on it.
IGuideTaskEffect::~IGuideTaskEffect() {
    if (ButtonOnPress* btn = btnNext.get(); btn && pageHandlerAdded_) btn->RemoveListener(onPage_);
}

// The cached reference yields null once the layout is destroyed, so the next call loads a new one.
// Callers must still expect null when loading fails.
engine::GameObject* IGuideTaskEffect::objParent() {
    if (engine::GameObject* live = objP.get()) return live;
    engine::ui::UICamera* cam = GameDefine::GameMethod::GetUiCamera();
    engine::GameObject* layout = LoadUiResource::LoadRes(cam ? cam->transform() : nullptr, GameDefine::GameConstDefine::UIGuideRestPath);
    // The first-time guide's window shares this instance and keeps it hidden while it is
    // closed; a lobby step that needs the layout shows it, or its mask and tips would not.
    if (layout && !layout->activeSelf()) layout->SetActive(true);
    objP = engine::Ref<engine::GameObject>(layout);
    return layout;
}

// An empty path means the row names nothing and gives null silently; only a path that finds no
// object is logged.
engine::GameObject* IGuideTaskEffect::LayoutChild(const std::string& path) {
    engine::GameObject* layout = objParent();
    if (!layout || path.empty()) return nullptr;
    engine::Transform* t = layout->transform()->Find(path);
    if (!t) {
        Debugger::LogError("lobby guide: step " + std::to_string(taskId) + " names no object " + path);
        return nullptr;
    }
    return t->gameObject();
}

void IGuideTaskEffect::OnEnter() {
    if (!taskData) return;
    // ShowTextTip reads the first page without checking, so an empty page list has to be stopped
    // here.
    if (!taskData->TextPath.empty() && !taskData->TextContent.empty() && !taskData->TextContent.front().empty())
        ShowTextTip();
    if (!taskData->ShakePath.empty()) ShowShakeTip();
    if (!taskData->FlashPath.empty()) ShowFlashTip();
}

void IGuideTaskEffect::ShowTextTip() {
    countText = 0;
    engine::GameObject* tip = LayoutChild(taskData->TextPath);
    objLabel = engine::Ref<engine::GameObject>(tip);
    if (!tip) return;
    tip->transform()->setLocalPosition(taskData->TextPos);
    tip->SetActive(true);
    labelContent = engine::Ref<engine::ui::Label>(LabelOf(tip, "Content"));
    labelTip = engine::Ref<engine::ui::Label>(LabelOf(tip, "Tip"));
    if (engine::ui::Label* content = labelContent.get()) content->setText(taskData->TextContent.front());

    btnNext = engine::Ref<ButtonOnPress>(tip->GetComponent<ButtonOnPress>());
    // The flag keeps a second call from adding the handler twice, which would turn two pages on
    // one press.
    if (ButtonOnPress* btn = btnNext.get(); btn && !pageHandlerAdded_) {
        btn->AddListener(onPage_);
        pageHandlerAdded_ = true;
    }
    // A single page has nothing to turn to, so both the hint label and the collider that takes
    // presses are switched off.
    const bool paged = taskData->TextContent.size() >= 2;
    if (engine::ui::Label* more = labelTip.get()) more->gameObject()->SetActive(paged);
    if (auto* box = tip->GetComponent<engine::BoxCollider>()) box->setEnabled(paged);
}

// Pages turn on release, not on press. With three pages, the first release shows index 1, the
// second shows index 2 and hides the hint, and the third sets countText to 3 and leaves the last
// text standing.
void IGuideTaskEffect::TurnTextPage(int, bool isPress) {
    if (isPress || !taskData) return;
    ++countText;
    const int pages = static_cast<int>(taskData->TextContent.size());
    if (countText >= pages) {
        countText = pages;  // past the last page: stays there
        return;
    }
    if (engine::ui::Label* content = labelContent.get())
        content->setText(taskData->TextContent[static_cast<std::size_t>(countText)]);
    if (countText == pages - 1)
        if (engine::ui::Label* more = labelTip.get()) more->gameObject()->SetActive(false);
}

void IGuideTaskEffect::ShowShakeTip() {
    engine::GameObject* shake = LayoutChild(taskData->ShakePath);
    objShake = engine::Ref<engine::GameObject>(shake);
    if (!shake) return;
    shake->transform()->setLocalPosition(taskData->ShakePos);
    shake->transform()->setLocalScale(engine::Vector3::one());
    shake->SetActive(true);
    // The zero-length tween brings the alpha to 1 first, so the fade starts from full even if an
    // earlier blink left the tip half transparent.
    auto* blink = engine::ui::TweenAlpha::Begin(shake, 0, 1);
    blink = engine::ui::TweenAlpha::Begin(shake, shakeDuring, 0);
    if (!blink) return;
    blink->method = engine::ui::TweenMethod::EaseOut;
    blink->style = engine::ui::TweenStyle::PingPong;
}

void IGuideTaskEffect::ShowFlashTip() {
    engine::GameObject* flash = LayoutChild(taskData->FlashPath);
    objFlash = engine::Ref<engine::GameObject>(flash);
    if (!flash) return;
    // Puts the tip at its starting point before it becomes visible; the half-second tween below
    // then swings it between FlashPos and FlashDstPos.
    engine::ui::TweenPosition::Begin(flash, 0, taskData->FlashPos);
    flash->transform()->setLocalScale(engine::Vector3::one());
    flash->SetActive(true);
    auto* move = engine::ui::TweenPosition::Begin(flash, 0.5f, taskData->FlashDstPos);
    if (!move) return;
    move->method = engine::ui::TweenMethod::EaseOut;
    move->style = engine::ui::TweenStyle::PingPong;
}

void IGuideTaskEffect::OnEnd() {
    Show(objLabel.get(), false);
    Show(objShake.get(), false);
    Show(objFlash.get(), false);
    if (ButtonOnPress* btn = btnNext.get(); btn && pageHandlerAdded_) btn->RemoveListener(onPage_);
    // Cleared even when the button is already gone, so a later ShowTextTip attaches the handler to
    // the button it finds then.
    pageHandlerAdded_ = false;
}

void IGuideTaskEffect::ShowMark(bool show, const std::vector<engine::GameObject*>* objList) {
    if (!show) {
        if (objmDepth.empty() || objWidget.empty()) return;
        // Reads the cached reference instead of calling objParent(), which would load a fresh
        // layout just to hide its mask.
        if (engine::GameObject* layout = objP.get())
            if (engine::Transform* mask = layout->transform()->Find(kMaskPath)) mask->gameObject()->SetActive(false);
        for (std::size_t i = objmDepth.size(); i-- > 0;) {
            engine::GameObject* go = objmDepth[i].first.get();
            auto* w = go ? go->GetComponent<engine::ui::Widget>() : nullptr;
            if (!w) continue;
            // The two lists are filled and cleared together, so the same index describes the same
            // object in both.
            const bool own = i < objWidget.size() && objWidget[i].second;
            if (own) w->setDepth(objmDepth[i].second);
            else engine::DestroyImmediate(w);
        }
        objmDepth.clear();
        objWidget.clear();
        return;
    }
    if (!taskData) return;
    engine::GameObject* mask = LayoutChild(kMaskPath);
    if (!mask) return;  // nothing darkens the screen, so nothing needs raising
    mask->SetActive(true);
    const engine::ui::Panel* panel = engine::ui::Panel::Find(mask->transform());
    const auto* maskWidget = mask->GetComponent<engine::ui::Widget>();
    // A panel depth of 3 and a mask raycast depth of 20 give 3000 + 20 + 1000 = 4020. The sum is
    // 64-bit because a large panel depth times 1000 would overflow an int; the clamp then brings
    // it back into int range, and a negative sum becomes 0.
    const long long depth = (panel ? static_cast<long long>(panel->depth()) * 1000 : 0) +
                            (maskWidget ? maskWidget->raycastDepth() : 0) + markDepthAdd;
    const int raised = static_cast<int>(std::clamp<long long>(depth, 0, 1'000'000'000));

    std::vector<engine::GameObject*> objects = objList ? *objList : std::vector<engine::GameObject*>{};
    // The layout is known to exist here, since the mask was just found in it.
    if (!taskData->TextPath.empty())
        if (engine::Transform* tip = objParent()->transform()->Find(taskData->TextPath)) objects.push_back(tip->gameObject());
    for (engine::GameObject* go : objects) {
        if (!go || !go->IsAlive()) continue;
        // An object raised already keeps the depth it had before the first raise.
        const bool known = std::any_of(objmDepth.begin(), objmDepth.end(),
                                       [go](const auto& entry) { return entry.first.get() == go; });
        auto* w = go->GetComponent<engine::ui::Widget>();
        if (!known) {
            // Recorded before a widget is lent below; afterwards every object would seem to have
            // one of its own. An object listed twice gets one record, as the second pass finds it
            // known.
            objWidget.emplace_back(engine::Ref<engine::GameObject>(go), w != nullptr);
            objmDepth.emplace_back(engine::Ref<engine::GameObject>(go), w ? w->depth() : 0);
        }
        if (!w) w = go->AddComponent<engine::ui::Widget>();
        w->setDepth(raised);
    }
}

// ---------------------------------------------------------------- trigger steps

void IGuideTriggerTaskEffect::ShowTextTip() {
    IGuideTaskEffect::ShowTextTip();
    // The clock starts even when the tip's object was not found, so the step can still end by
    // itself.
    startTime = engine::Time::realtimeSinceStartupAsDouble();
    canCheckTriggerEnd = true;
}

void IGuideTriggerTaskEffect::OnExecute() {
    if (!pData || !pData->IsTriggerTask || !canCheckTriggerEnd || !taskData) return;
    bool end = false;
    if (engine::Application::isMobilePlatform()) {
        // Only a touch that begins in this frame counts, so a finger already resting on the screen
        // does not end the step.
        end = engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    } else {
        end = engine::Input::GetMouseButtonDown(0);
    }
    // Real time keeps running when the game's time scale is zero. A text shown at 42.0 ends at
    // 52.0 without any input.
    if (!end) end = engine::Time::realtimeSinceStartupAsDouble() - startTime >= ShowTime;
    if (!end) return;
    // Cleared before sending, so the end goes out once even if handling it leads back here.
    canCheckTriggerEnd = false;
    IGuideTaskManager::Instance().SendTaskEnd(static_cast<EGameEvent>(taskData->EndTaskEvent));
}

}  // namespace Vantrel::GuideDate
