/*
 * Creates hero records, fills them from the hero config and keeps the room's accounts.
 * HandleCreateEntity only builds a record; entering it in AccountDic takes a separate AddAccount
 * call, which refuses an id already present. The clean-up methods work on AccountDic and do not
 * reset LocalPlayer or LocalAccount.
 */
#include "battle/PlayerManager.h"

#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "config/RandomNameData.h"
#include "core/Debugger.h"
#include "ui/GameUserModel.h"

namespace Vantrel::GameEntity {

PlayerManager::PlayerManager() { Instance = this; }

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

void PlayerManager::SetCommonProperty(Ientity& entity, std::int32_t id) {
    EntityManager::SetCommonProperty(entity, id);
    if (const HeroConfigInfo* row = ConfigReader::GetHeroInfo(id)) entity.ColliderRadius = row->HeroCollideRadious / 100;
    // A nick that is already set is kept. If drawing a random name throws, the error is logged and
    // the hero stays nameless, so its set-up does not fail over a name.
    if (auto* player = dynamic_cast<Iplayer*>(&entity); player && player->GameUserNick.empty()) {
        try {
            player->GameUserNick = RandomNameData::Instance().GetRandName();
        } catch (const std::exception& e) {
            Debugger::LogError(std::string("random name: ") + e.what());
        }
    }
}

std::string PlayerManager::GetModeName(std::int32_t id) {
    const HeroConfigInfo* row = ConfigReader::GetHeroInfo(id);
    return row ? row->HeroName : std::string();
}

bool PlayerManager::IsLocalSameType(const Ientity& entity) const {
    return LocalPlayer && entity.EntityCamp == LocalPlayer->EntityCamp;
}

void PlayerManager::CleanAccount() {
    const auto& user = Vantrel::Model::GameUserModel::Instance();
    // Ids are gathered first and removed after the walk, because removing during it could upset
    // the iterator. Entries with an empty record go too.
    std::vector<std::uint64_t> others;
    for (auto it = AccountDic.end(); it != AccountDic.begin();) {
        --it;
        const auto& player = it.value();
        if (!player || !user.IsLocalPlayer(player->GameObjGUID)) others.push_back(it.key());
    }
    for (std::uint64_t id : others) AccountDic.Remove(id);
}

void PlayerManager::RemoveAccountBySeat(std::uint32_t seat) {
    for (auto it = AccountDic.end(); it != AccountDic.begin();) {
        --it;
        if (it.value() && it.value()->GameUserSeat == seat) {
            AccountDic.Remove(it.key());
            // Leaves at once, since the iterator may no longer be valid after the removal.
            return;
        }
    }
}

void PlayerManager::CleanPlayerWhenGameOver() {
    // The records stay in AccountDic; only their battle state is cleaned.
    for (auto [id, player] : AccountDic) {
        if (player) player->CleanWhenGameOver();
    }
}

}  // namespace Vantrel::GameEntity
