#pragma once
// The player HUD's controller: opens and closes the HUD, relays health, mana and passive
// skill changes as bus events, keeps the map's shop id and sends the HUD's simple requests.
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/Singleton.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::Ctrl {

class GamePlayCtrl : public Vantrel::Singleton<GamePlayCtrl> {
public:
    GamePlayCtrl() : showaudiotimeold(std::chrono::system_clock::now()) {}

    // The HUD windows show themselves (a player only, not a spectator).
    void Enter();
    void Exit();
    void AskBattleInfo();
    void HpChange(const std::shared_ptr<GameEntity::Ientity>& entity);
    void MpChange(const std::shared_ptr<GameEntity::Ientity>& entity);
    void AskUseSkill(std::uint32_t p);
    void UpdateSkillPriv(int skillId);
    // The shop buttons: the local hero opens the map's shop; nothing without a shop.
    void OpenShop();
    // The countdown before the battle, in whole seconds.
    void BattleDelayTimeBegin(std::int64_t time);

    // The in-battle shop of the current map; 0: the map has no shop button.
    int ShopID = 0;
    // The local player's last activity, from which the HUD counts before the idle voice line.
    std::chrono::system_clock::time_point showaudiotimeold;
};

}  // namespace Vantrel::Ctrl
