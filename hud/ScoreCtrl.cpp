/*
 * Gathers what the server tells of a finished battle and hands it to the score window.
 * SetSettlementInfo collects the hero rows and SetScoreInfo the gains; Enter and Exit broadcast
 * the events on which ScoreWindow shows and hides itself, and the window reads the stored fields
 * when it is enabled.
 */
#include "hud/ScoreCtrl.h"

#include "battle/PlayerManager.h"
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
    // mExp is the experience before the battle and mGotExp the amount gained: ScoreWindow adds the
    // two. The account is given upLevelExp, not their sum.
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
    const auto* players = GameEntity::PlayerManager::Instance;
    // The local hero's row passes both the camp test and the row limit, so it is kept even when
    // its camp already holds three rows. Without a local hero, each row is treated as another
    // hero's.
    const bool own = players && players->LocalPlayer && players->LocalPlayer->GameObjGUID == objGUID;
    SettlementData* slot = nullptr;
    if (own) {
        // The local hero's row once, as the last of its rows says.
        for (SettlementData& row : mListMentDate)
            if (row.mObjGUID == objGUID) slot = &row;
    } else {
        using GameEntity::EntityCampType;
        if (camp != EntityCampType::CampTypeA && camp != EntityCampType::CampTypeB) return;
        int kept = 0;
        for (const SettlementData& row : mListMentDate) kept += row.mCamp == camp ? 1 : 0;
        if (kept >= kRowsPerCamp) return;
    }
    // emplace_back may move the rows already stored, so the pointer is taken from its result and
    // used at once.
    if (!slot) slot = &mListMentDate.emplace_back();
    // Init takes the level before the kills, while this method receives it after the assists.
    slot->Init(objGUID, headID, nickName, level, kills, death, asstimes, totalcp, lasthit, camp);
}

}  // namespace Vantrel::Ctrl
