#include "hud/ScoreCtrl.h"

#include "core/EventCenter.h"
#include "net/CGLCtrl_GameLogic.h"
#include "ui/GameUserModel.h"

namespace Vantrel::Ctrl {

void ScoreCtrl::SettlementData::Init(std::uint64_t objGUID, int headID, const std::string& nickName, int level,
                                     int kills, int death, int asstimes, int totalcp, int lasthit,
                                     GameEntity::EntityCampType camp) {
    mObjGUID = objGUID;
    mHeadID = headID;
    mNickName = nickName;
    mLevel = level;
    mKills = kills;
    mDeath = death;
    mAsstimes = asstimes;
    mTotalcp = totalcp;
    mLasthit = lasthit;
    mCamp = camp;
}

void ScoreCtrl::Enter() { EventCenter::Broadcast(EGameEvent::eGameEvent_ScoreEnter); }

void ScoreCtrl::Exit() { EventCenter::Broadcast(EGameEvent::eGameEvent_ScoreExit); }

void ScoreCtrl::AskBackRoom() {
    Exit();
    CGLCtrl_GameLogic::Instance().EmsgToss_AskReEnterRoom();
}

void ScoreCtrl::SetScoreInfo(std::int64_t gotGole, int oldExp, int newExp, std::int16_t oldLevel,
                             std::int16_t newLevel, int upLevelExp) {
    mGotGole = gotGole;
    mExp = oldExp;
    mGotExp = newExp;
    mLevel = oldLevel;
    mGotLevel = newLevel;
    mUpLevelExt = upLevelExp;
    auto& user = Model::GameUserModel::Instance();
    user.SetGameUserLv(newLevel);
    user.SetGameUserExp(upLevelExp);
}

void ScoreCtrl::Clear() {
    mGotGole = 0;
    mExp = 0;
    mGotExp = 0;
    mLevel = 0;
    mGotLevel = 0;
    mUpLevelExt = 0;
    mListMentDate.clear();
}

void ScoreCtrl::SetSettlementInfo(std::uint64_t objGUID, int headID, const std::string& nickName, int kills,
                                  int death, int asstimes, int level, int totalcp, int lasthit,
                                  GameEntity::EntityCampType camp) {
    SettlementData data;
    data.Init(objGUID, headID, nickName, level, kills, death, asstimes, totalcp, lasthit, camp);
    mListMentDate.push_back(std::move(data));
}

}  // namespace Vantrel::Ctrl
