// The log-out routine every log-off path runs (GameMethod::LogOutToLogin).
#include "game/GameComponents.h"

#include "battle/EntityManager.h"
#include "battle/PlayerManager.h"
#include "config/SystemNoticeData.h"
#include "core/GameMethod.h"
#include "core/PressGuard.h"
#include "hud/AltarData.h"
#include "hud/MsgInfoManager.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/MailModel.h"
#include "net/NetworkManager.h"
#include "ui/GameUserModel.h"

namespace Vantrel {

void LogOutRoutine() {
    // Answers to the old account's requests will not come: its presses wait no longer.
    PressGuard::Reset();
    if (auto* players = Vantrel::GameEntity::PlayerManager::Instance) {
        players->AccountDic.Clear();
        if (auto& local = players->LocalPlayer) {
            local->UserGameItemsCount.Clear();
            local->UserGameItemsCoolDown.Clear();
            local->UserGameItems.Clear();
        }
        Vantrel::MsgInfoManager::Instance().RemoveKillMsg();
        AltarData::Instance().DelAllAltar();
        Vantrel::GameEntity::FriendManager::Instance().DelAllList();
        Vantrel::GameEntity::EntityManager::DestoryAllEntity();
        Vantrel::Model::GameUserModel::Instance().Clear();
        Vantrel::Model::MailModel::Instance().Clear();
        SystemNoticeData::Instance().Clear();
        Vantrel::Model::MarketHeroListModel::Instance().Clear();
        Vantrel::Model::MarketRuneListModel::Instance().Clear();
        Vantrel::Model::RuneEquipModel::Instance().Clear();
        // The next account's cards and items come with its own notices.
        Vantrel::Model::GoodsModel::Instance().Clear();
        players->LocalPlayer.reset();
        players->LocalAccount.reset();
    }
    // Forbidden first: the close reports a lost connection, which must not bring it back.
    auto& net = Vantrel::Network::NetworkManager::Instance();
    net.canReconnect = false;
    net.Close();
}

}  // namespace Vantrel
