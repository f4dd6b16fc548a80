/*
 * Gives the HUD null-tolerant access to the local player and to table rows. Both player accessors
 * yield null while no PlayerManager exists; the shared_ptr form keeps the hero alive while the
 * caller holds it.
 */
#include "hud/HudWidgets.h"

#include "battle/PlayerManager.h"
#include "config/ConfigReader.h"
#include "config/ItemTables.h"

namespace Vantrel::Hud {

GameEntity::Iselfplayer* LocalPlayer() {
    GameEntity::PlayerManager* players = GameEntity::PlayerManager::Instance;
    return players ? players->LocalPlayer.get() : nullptr;
}

std::shared_ptr<GameEntity::Iselfplayer> LocalHero() {
    GameEntity::PlayerManager* players = GameEntity::PlayerManager::Instance;
    return players ? players->LocalPlayer : nullptr;
}

const ItemConfigInfo* ItemRow(int id) { return ConfigReader::ItemXmlInfoDict().Find(id); }
const CombineConfigInfo* CombineRow(int id) { return ConfigReader::CombineXmlInfoDict().Find(id); }

}  // namespace Vantrel::Hud
