#pragma once
// The settlement at the end of a battle: one result row per hero and the local player's
// gains. The score window reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/Ientity.h"
#include "core/Singleton.h"

namespace Vantrel::Ctrl {

class ScoreCtrl : public Vantrel::Singleton<ScoreCtrl> {
public:
    class SettlementData {
    public:
        void Init(std::uint64_t objGUID, int headID, const std::string& nickName, int level, int kills, int death,
                  int asstimes, int totalcp, int lasthit, GameEntity::EntityCampType camp);

        std::uint64_t mObjGUID = 0;
        int mSeat = 0;
        int mHeadID = 0;  // the hero id
        std::string mNickName;
        int mLevel = 0;
        int mKills = 0;
        int mDeath = 0;
        int mAsstimes = 0;
        int mTotalcp = 0;
        int mLasthit = 0;
        GameEntity::EntityCampType mCamp = GameEntity::EntityCampType::CampTypeNull;
    };

    void Enter();
    void Exit();
    // The back button: closes the settlement and asks to go back to the room.
    void AskBackRoom();
    // Stores the reward, then writes the new level and experience into the account.
    void SetScoreInfo(std::int64_t gotGole, int oldExp, int newExp, std::int16_t oldLevel, std::int16_t newLevel,
                      int upLevelExp);
    // Log-out: the rows and the gains are the account's last battle.
    void Clear();
    // Keeps a hero's result row. The screen shows the first rows of each camp and the local
    // hero's own: others (beyond a camp's rows, or of no camp the screen shows) are not kept,
    // whatever number of rows the server sends.
    void SetSettlementInfo(std::uint64_t objGUID, int headID, const std::string& nickName, int kills, int death,
                           int asstimes, int level, int totalcp, int lasthit, GameEntity::EntityCampType camp);
    static constexpr int kRowsPerCamp = 3;

    std::int64_t mGotGole = 0;
    int mExp = 0;
    int mGotExp = 0;
    int mLevel = 0;
    int mGotLevel = 0;
    int mUpLevelExt = 0;
    std::vector<SettlementData> mListMentDate;
};

}  // namespace Vantrel::Ctrl
