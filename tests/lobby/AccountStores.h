#pragma once
// The lobby's stores outlive a test when a test binary runs as one process, as an account's
// outlive its battles: a test that reads them starts with an account of its own, as after a
// log-out.
#include "lobby/heroes/HeroCtrl.h"
#include "lobby/market/MarketHeroListModel.h"
#include "lobby/market/MarketRuneListModel.h"
#include "lobby/matching/TeamMatchCtrl.h"
#include "lobby/runes/GoodsModel.h"
#include "lobby/runes/RuneEquipModel.h"
#include "lobby/social/FriendManager.h"
#include "lobby/social/InviteCtrl.h"
#include "lobby/social/MailModel.h"
#include "ui/GameUserModel.h"

namespace lobbytest {

inline void ClearAccountStores() {
    Vantrel::Model::GameUserModel::Instance().Clear();
    Vantrel::Ctrl::HeroCtrl::Instance().Clear();
    Vantrel::Ctrl::TeamMatchCtrl::Instance().Clear();
    Vantrel::Ctrl::InviteCtrl::Instance().Clear();
    Vantrel::GameEntity::FriendManager::Instance().DelAllList();
    Vantrel::Model::MailModel::Instance().Clear();
    Vantrel::Model::MarketHeroListModel::Instance().Clear();
    Vantrel::Model::MarketRuneListModel::Instance().Clear();
    Vantrel::Model::RuneEquipModel::Instance().Clear();
    Vantrel::Model::GoodsModel::Instance().Clear();
}

}  // namespace lobbytest
