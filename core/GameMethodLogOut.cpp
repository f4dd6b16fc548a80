// GameMethod: the log-out routine every log-off path runs.
#include "battle/EntityManager.h"
#include "battle/PlayerManager.h"
#include "config/SystemNoticeData.h"
#include "core/GameMethod.h"
#include "hud/MsgInfoManager.h"
#include "net/NetworkManager.h"
#include "ui/GameUserModel.h"

namespace GameDefine {

void GameMethod::LogOutToLogin() {
    // Without a player manager the clearing is skipped, yet the connection is still closed below.
    // The local player and account are released last, after the entities are destroyed.
    if (auto* players = Vantrel::GameEntity::PlayerManager::Instance) {
        players->AccountDic.Clear();
        Vantrel::MsgInfoManager::Instance().RemoveKillMsg();
        Vantrel::GameEntity::EntityManager::DestoryAllEntity();
        Vantrel::Model::GameUserModel::Instance().Clear();
        SystemNoticeData::Instance().Clear();
        players->LocalPlayer.reset();
        players->LocalAccount.reset();
    }
    auto& net = Vantrel::Network::NetworkManager::Instance();
    // Set before Close, so whatever reacts to the closing already finds reconnection forbidden.
    net.canReconnect = false;
    net.Close();
}

}  // namespace GameDefine
