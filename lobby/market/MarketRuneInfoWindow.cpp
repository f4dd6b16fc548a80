/*
 * Shows a window on its enter event and hides it on its exit event or a press of its close button.
 */
#include "lobby/market/MarketRuneInfoWindow.h"

#include "core/EventCenter.h"
#include "core/GameConstDefine.h"
#include "engine/GameObject.h"
#include "lobby/LobbyWidgets.h"

namespace Vantrel::View {

MarketRuneInfoWindow::MarketRuneInfoWindow() {
    mScenesType = EScenesType::EST_Login;
    mResName = GameDefine::GameConstDefine::LoadGameMarketRuneInfoUI;
    mResident = false;
}

void MarketRuneInfoWindow::Init() {
    // The callback takes a card because the event's signature carries one. Both listeners stay on
    // until Realse, so the window can be opened again after a Hide.
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketRuneInfoEnter,
                             Callback<engine::GameObject*>(this, &MarketRuneInfoWindow::OnEnter));
    EventCenter::AddListener(EGameEvent::eGameEvent_MarketRuneInfoExit, Callback<>(this, &MarketRuneInfoWindow::Hide));
}

void MarketRuneInfoWindow::Realse() {
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketRuneInfoEnter,
                                Callback<engine::GameObject*>(this, &MarketRuneInfoWindow::OnEnter));
    EventCenter::RemoveListener(EGameEvent::eGameEvent_MarketRuneInfoExit,
                                Callback<>(this, &MarketRuneInfoWindow::Hide));
}

void MarketRuneInfoWindow::InitWidget() {
    Widgets::OnButton(Child("CloseBtn"), GuiBase::HandleOnPress(this, &MarketRuneInfoWindow::OnClose));
}

// The card is not read: the window opens the same way for every rune.
void MarketRuneInfoWindow::OnEnter(engine::GameObject*) { Show(); }

void MarketRuneInfoWindow::OnClose(int, bool) { Hide(); }

}  // namespace Vantrel::View
