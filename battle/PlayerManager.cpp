#include "battle/PlayerManager.h"

namespace Vantrel::GameEntity {

PlayerManager::PlayerManager() { Instance = this; }

void PlayerManager::CleanPlayerWhenGameOver() {
    for (auto [id, player] : AccountDic) {
        if (player) player->CleanWhenGameOver();
    }
}

}  // namespace Vantrel::GameEntity
