/*
 * Shows the VIP privileges as a horizontal strip and moves it one page per arrow tap. The window
 * opens and closes through events: the close button asks the controller to exit, and the broadcast
 * that follows reaches Hide through the listener added in Init. The arrows keep no page counter;
 * the panel's own x position decides whether another page may be turned.
 */
#include "shell/VIPPrerogativeWindow.h"

#include <cmath>

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "shell/VIPPrerogativeCtrl.h"
#include "ui/ButtonOnPress.h"

namespace Vantrel::View {

VIPPrerogativeWindow::VIPPrerogativeWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadVIPPrerogativeUI;
    mResident = false;
}

void VIPPrerogativeWindow::Init() {
    EventCenter::AddListener(EGameEvent::eGameEvent_VIPPrerogativeEnter, Callback<>(this, &VIPPrerogativeWindow::Show));
    EventCenter::AddListener(EGameEvent::eGameEvent_VIPPrerogativeExit, Callback<>(this, &VIPPrerogativeWindow::Hide));
    // The window also hides when this other event is broadcast, without its own exit event.
    EventCenter::AddListener(EGameEvent::eGameEvent_PresonInfoExit, Callback<>(this, &VIPPrerogativeWindow::Hide));
}

void VIPPrerogativeWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_VIPPrerogativeEnter, Callback<>(this, &VIPPrerogativeWindow::Show));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_VIPPrerogativeExit, Callback<>(this, &VIPPrerogativeWindow::Hide));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_PresonInfoExit, Callback<>(this, &VIPPrerogativeWindow::Hide));
}

void VIPPrerogativeWindow::InitWidget() {
    mPanel = ChildComponent<engine::ui::Panel>("ScrollView");
    mGrid = ChildComponent<engine::ui::Grid>("ScrollView/Grid");
    LastLeft = Child("Arrow/Left");
    LastRight = Child("Arrow/Right");
    CloseBtn = Child("CloseBtn");
    Recharge = Child("ChargeBtn");
    // A missing child or one without a ButtonOnPress is skipped.
    auto click = [this](const engine::Ref<engine::GameObject>& go, void (VIPPrerogativeWindow::*fn)(int, bool)) {
        if (auto* b = go ? go->GetComponent<ButtonOnPress>() : nullptr) b->AddListener(GuiBase::HandleOnPress(this, fn));
    };
    click(LastLeft, &VIPPrerogativeWindow::LeftButton);
    click(LastRight, &VIPPrerogativeWindow::RightButton);
    click(CloseBtn, &VIPPrerogativeWindow::CloseButton);
    click(Recharge, &VIPPrerogativeWindow::RechargeButton);
}

// Moves the clip offset and the panel by opposite amounts: from 0, a dx of 282 gives offset 282
// and x -282. Changing only one would shift the visible frame. Callers check mPanel first.
void VIPPrerogativeWindow::Page(float dx) {
    engine::Transform* t = mPanel->transform();
    engine::Vector2 offset = mPanel->clipOffset();
    offset.x += dx;
    mPanel->setClipOffset(offset);
    engine::Vector3 p = t->localPosition();
    p.x -= dx;
    t->setLocalPosition(p);
}

void VIPPrerogativeWindow::RightButton(int, bool) {
    // Paging right makes x negative, hence fabs. Starting from 0, the eighth tap reaches 2256,
    // still under 2450, so a ninth goes to 2538 and the next is ignored.
    if (mPanel && std::fabs(mPanel->transform()->localPosition().x) < kLastPageX) Page(clipOffset);
}

void VIPPrerogativeWindow::LeftButton(int, bool) {
    // At 282 one more step back is allowed and lands on 0, where paging stops.
    if (mPanel && std::fabs(mPanel->transform()->localPosition().x) > kFirstPageX) Page(-clipOffset);
}

void VIPPrerogativeWindow::CloseButton(int, bool) { Ctrl::VIPPrerogativeCtrl::Instance().Exit(); }

}  // namespace Vantrel::View
