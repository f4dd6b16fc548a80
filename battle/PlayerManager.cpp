#include "battle/PlayerManager.h"

#include <string>
#include <vector>

#include "core/Debugger.h"
#include "ui/GameUserModel.h"

namespace Vantrel::GameEntity {

PlayerManager::PlayerManager() { Instance = this; }

void PlayerManager::CleanPlayerWhenGameOver() {
    for (auto [id, player] : AccountDic) {
        if (player) player->CleanWhenGameOver();
    }
}

std::shared_ptr<Iplayer> PlayerManager::HandleCreateEntity(std::uint64_t sGUID, EntityCampType campType) {
    std::shared_ptr<Iplayer> player;
    if (Vantrel::Model::GameUserModel::Instance().IsLocalPlayer(sGUID))
        player = std::make_shared<Iselfplayer>(sGUID, campType);
    else
        player = std::make_shared<Iplayer>(sGUID, campType);
    player->GameUserId = sGUID;
    return player;
}

void PlayerManager::AddAccount(std::uint64_t sGUID, std::shared_ptr<Iplayer> entity) {
    if (AccountDic.ContainsKey(sGUID)) {
        Debugger::LogError("Has the same Guid: " + std::to_string(sGUID));
        return;
    }
    AccountDic.Add(sGUID, std::move(entity));
}

void PlayerManager::CleanAccount() {
    const auto& user = Vantrel::Model::GameUserModel::Instance();
    std::vector<std::uint64_t> others;
    for (auto [id, player] : AccountDic) {
        if (!player || !user.IsLocalPlayer(player->GameObjGUID)) others.push_back(id);
    }
    for (std::uint64_t id : others) AccountDic.Remove(id);
}

}  // namespace Vantrel::GameEntity
