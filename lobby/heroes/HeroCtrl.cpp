#include "lobby/heroes/HeroCtrl.h"

#include "battle/PlayerManager.h"
#include "core/Debugger.h"
#include "core/EventCenter.h"

namespace Vantrel::Ctrl {

using GameEntity::Iplayer;
using GameEntity::PlayerManager;

Iplayer* HeroCtrl::PlayerOnSeat(std::uint32_t seat) {
    if (!PlayerManager::Instance) return nullptr;
    for (auto [id, player] : PlayerManager::Instance->AccountDic)
        if (player && player->GameUserSeat == seat) return player.get();
    return nullptr;
}

void HeroCtrl::Enter() {
    SetSelectState(HeroSelectState::EnterSelect);
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroEnter);
}

void HeroCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_HeroExit); }

void HeroCtrl::SetSelectState(HeroSelectState state) {
    selectState = state;
    if (state == HeroSelectState::OutSelect) Debugger::LogError("HeroSelectState.OutSelect");
}

void HeroCtrl::AddPreSelectHero(std::uint32_t index, int heroId) {
    if (Iplayer* player = PlayerOnSeat(index)) heroSelectDic.Set(player, heroId);
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroPreSelect);
}

void HeroCtrl::AddRealSelectHero(std::uint32_t index, int heroId) {
    if (Iplayer* player = PlayerOnSeat(index)) {
        heroSelectDic.Remove(player);
        heroSureSelectDic.Set(player, heroId);
        auto* players = PlayerManager::Instance;
        if (players && players->LocalAccount.get() == player && selectState == HeroSelectState::RandomSelect)
            EventCenter::Broadcast<int>(EGameEvent::eGameEvent_HeroRealSelect, heroId);
    }
    EventCenter::Broadcast(EGameEvent::eGameEvent_HeroAddSelect);
}

void HeroCtrl::ReconnectPreSelect(int heroId) {
    EventCenter::Broadcast<int>(EGameEvent::eGameEvent_HeroReconnectPreSelect, heroId);
}

}  // namespace Vantrel::Ctrl
