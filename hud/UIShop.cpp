#include "hud/UIShop.h"

#include "core/CEvent.h"
#include "core/EventCenter.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/EventListener.h"

namespace {
// The shop's open state for whoever follows it (the help tips).
void SendShopState(bool open) {
    Vantrel::CEvent evt(EGameEvent::eGameEvent_NotifyOpenShop);
    evt.AddParam("Tag", open);
    EventCenter::SendEvent(evt);
}
}  // namespace

void UIShop::OnEnable() {
    Instance = this;
    SendShopState(true);
}

void UIShop::OnDisable() {
    if (Instance.get() == this) Instance = nullptr;
    SendShopState(false);
}

void UIShop::Start() {
    engine::Transform* close = transform()->Find("Close");
    if (!close) return;
    engine::ui::EventListener::Get(close->gameObject())->onClick.Add([this](engine::GameObject*) {
        engine::Destroy(gameObject());
    });
}
