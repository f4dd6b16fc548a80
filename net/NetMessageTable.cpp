#include "net/NetMessageTable.h"

#include <array>

#include "BSToGC.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"

namespace Vantrel::Network {

namespace {

struct Route {
    std::int32_t id;
    const google::protobuf::Message* prototype;
};

// Every id that the receive side handles, with the message class its body decodes as. The
// ids of the gate, balance-server and login-server families never coincide, so one table
// keys them all.
const std::array<Route, NetMessageTable::kReceivedCount>& Routes() {
    static const std::array<Route, NetMessageTable::kReceivedCount> routes{{
    {1, &GSToGC::PingRet::default_instance()},  // eMsgToGCFromGS_GCAskPingRet
    {2, &GSToGC::UserBaseInfo::default_instance()},  // eMsgToGCFromGS_NotifyUserBaseInfo
    {4, &GSToGC::NetClash::default_instance()},  // eMsgToGCFromGS_NotifyNetClash
    {5, &GSToGC::AskRet::default_instance()},  // eMsgToGCFromGS_GCAskRet
    {7, &GSToGC::HeroList::default_instance()},  // eMsgToGCFromGS_NotifyHeroList
    {8, &GSToGC::BattleBaseInfo::default_instance()},  // eMsgToGCFromGS_NotifyBattleBaseInfo
    {9, &GSToGC::BattleSeatPosInfo::default_instance()},  // eMsgToGCFromGS_NotifyBattleSeatPosInfo
    {10, &GSToGC::BattleStateChange::default_instance()},  // eMsgToGCFromGS_NotifyBattleStateChange
    {11, &GSToGC::CurBattleChange::default_instance()},  // eMsgToGCFromGS_NotifyCurBattleChange
    {12, &GSToGC::GOAppear::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectAppear
    {13, &GSToGC::DisappearInfo::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectDisappear
    {14, &GSToGC::FreeState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectFreeState
    {15, &GSToGC::RunningState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectRunState
    {16, &GSToGC::PrepareSkillState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectPrepareSkillState
    {17, &GSToGC::ReleasingSkillState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectReleaseSkillState
    {18, &GSToGC::DeadState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectDeadState
    {19, &GSToGC::NotifyGoodsInfo::default_instance()},  // eMsgToGCFromGS_NotifyGoodsInf
    {21, &GSToGC::HeroInfo::default_instance()},  // eMsgToGCFromGS_NotifyBattleHeroInfo
    {24, &GSToGC::ChatInRoom::default_instance()},  // eMsgToGCFromGS_ChatInRoom
    {26, &GSToGC::HPChange::default_instance()},  // eMsgToGCFromGS_NotifyHPChange
    {27, &GSToGC::MpChange::default_instance()},  // eMsgToGCFromGS_NotifyMPChange
    {28, &GSToGC::TryToChooseHero::default_instance()},  // eMsgToGCFromGS_NotifyTryToChooseHero
    {34, &GSToGC::NotifyHPInfo::default_instance()},  // eMsgToGCFromGS_NotifyHPInfo
    {35, &GSToGC::NotifyMPInfo::default_instance()},  // eMsgToGCFromGS_NotifyMPInfo
    {36, &GSToGC::NotifyHeroInfo::default_instance()},  // eMsgToGCFromGS_NotifyHeroInfo
    {39, &GSToGC::NotifySkillInfo::default_instance()},  // eMsgToGCFromGS_NotifySkillInfo
    {40, &GSToGC::BattleFinish::default_instance()},  // eMsgToGCFromGS_NotifyBattleFinish
    {41, &GSToGC::Exp::default_instance()},  // eMsgToGCFromGS_NotifyExpInfo
    {42, &GSToGC::LevelInfo::default_instance()},  // eMsgToGCFromGS_NotifyHeroLevelInfo
    {43, &GSToGC::AbsorbBegin::default_instance()},  // eMsgToGCFromGS_NotifyAbsorbBegin
    {44, &GSToGC::AbsorbRes::default_instance()},  // eMsgToGCFromGS_NotifyAbsorbMonsterResult
    {46, &GSToGC::UserGameInfo::default_instance()},  // eMsgToGCFromGS_NotifyUserGameInfo
    {47, &GSToGC::HeroKills::default_instance()},  // eMsgToGCFromGS_NotifyHeroKills
    {48, &GSToGC::CurDeadTimes::default_instance()},  // eMsgToGCFromGS_NotifyCurDeadTimes
    {49, &GSToGC::CurCP::default_instance()},  // eMsgToGCFromGS_NotifyCurCP
    {51, &GSToGC::FuryVal::default_instance()},  // eMsgToGCFromGS_NotifyFuryValue
    {52, &GSToGC::FuryState::default_instance()},  // eMsgToGCFromGS_NotifyFuryState
    {53, &GSToGC::RebornTimes::default_instance()},  // eMsgToGCFromGS_NotifyHeroRebornTimes
    {54, &GSToGC::RebornSuccess::default_instance()},  // eMsgToGCFromGS_NotifyBuyRebornSuccess
    {55, &GSToGC::BroadcastBattleHeroInfo::default_instance()},  // eMsgToGCFromGS_BroadcastBattleHeroInfo
    {56, &GSToGC::PersonCPChange::default_instance()},  // eMsgToGCFromGS_NotifyPersonalCPChange
    {57, &GSToGC::BroadcastBatteleRes::default_instance()},  // eMsgToGCFromGS_BroadCurBattleResult
    {58, &GSToGC::BroadcastBuildingDestory::default_instance()},  // eMsgToGCFromGS_BroadBuildingDestroyByWho
    {62, &GSToGC::LeaveBattleSuccess::default_instance()},  // eMsgToGCFromGS_NotifyLeaveBattleSuccess
    {63, &GSToGC::BornSoler::default_instance()},  // eMsgToGCFromGS_NotifyBornSolder
    {66, &GSToGC::WarningToSelectHero::default_instance()},  // eMsgToGCFromGS_WarningToSelectHero
    {68, &GSToGC::GOSkillCD::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectSkillCD
    {69, &GSToGC::EmitSkill::default_instance()},  // eMsgToGCFromGS_NotifySkillModelEmit
    {70, &GSToGC::DestroyEmitEffect::default_instance()},  // eMsgToGCFromGS_NotifySkillModelEmitDestroy
    {71, &GSToGC::HitTar::default_instance()},  // eMsgToGCFromGS_NotifySkillModelHitTarget
    {72, &GSToGC::RangeEffect::default_instance()},  // eMsgToGCFromGS_NotifySkillModelRange
    {73, &GSToGC::RangeEffectEnd::default_instance()},  // eMsgToGCFromGS_NotifySkillModelRangeEnd
    {74, &GSToGC::NotifySkillModelLeading::default_instance()},  // eMsgToGCFromGS_NotifySkillModelLeading
    {75, &GSToGC::SummonEffect::default_instance()},  // eMsgToGCFromGS_NotifySkillModelSummonEffect
    {76, &GSToGC::BuffEffect::default_instance()},  // eMsgToGCFromGS_NotifySkillModelBufEffect
    {77, &GSToGC::NotifySummonLifeTime::default_instance()},  // eMsgToGCFromGS_NotifySummonLifeTime
    {78, &GSToGC::NotifySkillModelStartForceMove::default_instance()},  // eMsgToGCFromGS_NotifySkillModelStartForceMove
    {79, &GSToGC::NotifySkillModelStartForceMoveStop::default_instance()},  // eMsgToGCFromGS_NotifySkillModelStartForceMoveStop
    {80, &GSToGC::NotifySkillModelStartForceMoveTeleport::default_instance()},  // eMsgToGCFromGS_NotifySkillModelStartForceMoveTeleport
    {81, &GSToGC::NotifyPassitiveSkillRelease::default_instance()},  // eMsgToGCFromGS_NotifyPassitiveSkillRelease
    {82, &GSToGC::NotifyPassitiveSkillLoad::default_instance()},  // eMsgToGCFromGS_NotifyPassitiveSkillLoad
    {83, &GSToGC::NotifyPassitiveSkillUnLoad::default_instance()},  // eMsgToGCFromGS_NotifyPassitiveSkillUnload
    {84, &GSToGC::NotifySkillModelEmitTurn::default_instance()},  // eMsgToGCFromGS_NotifySkillModelEmitTurn
    {85, &GSToGC::NotifyAFPData::default_instance()},  // eMsgToGCFromGS_NotifyAFPData
    {86, &GSToGC::NotifyBattleManagerChange::default_instance()},  // eMsgToGCFromGS_NotifyBattleManagerChange
    {90, &GSToGC::NotifyOBReturnBattleRoom::default_instance()},  // eMsgToGCFromGS_NotifyOBReturnBattleRoom
    {95, &GSToGC::NotifyOBAppear::default_instance()},  // eMsgToGCFromGS_NotifyOBAppear
    {96, &GSToGC::NotifyKillNPC::default_instance()},  // eMsgToGCFromGS_NotifyKillNPC
    {97, &GSToGC::NotifyAltarBSIco::default_instance()},  // eMsgToGCFromGS_NotifyAltarBSOk
    {98, &GSToGC::NotifySkillUpLv::default_instance()},  // eMsgToGCFromGS_NotifySkillUpLv
    {99, &GSToGC::NotifyUserSNSList::default_instance()},  // eMsgToGCFromGS_NotifyUserSNSList
    {100, &GSToGC::NotifyUserSNSListChange::default_instance()},  // eMsgToGCFromGS_NotifyUserSNSListChange
    {101, &GSToGC::UserBeInvitedToBattle::default_instance()},  // eMsgToGCFromGS_UserBeInvitedToBattle
    {102, &GSToGC::NotifyMsgFromUser::default_instance()},  // eMsgToGCFromGS_NotifyMsgFromUser
    {103, &GSToGC::NotifyBeAddFriendMs::default_instance()},  // eMsgToGCFromGS_NotifyBeAddFriendMsg
    {104, &GSToGC::NotifyQueryNickNameRet::default_instance()},  // eMsgToGCFromGS_NotifyQueryNickNameRet
    {106, &GSToGC::GuideLastStep::default_instance()},  // eMsgToGCFromCS_NotifyGuideLastComStep
    {107, &GSToGC::NotifyBlastHurt::default_instance()},  // eMsgToGCFromGS_NotifyBlastHurt
    {110, &GSToGC::NotifyHeroReborn::default_instance()},  // eMsgToGCFromGS_NotifyHeroReborn
    {111, &GSToGC::NotifyGameObjectReliveState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectReliveState
    {112, &GSToGC::GuideSteps::default_instance()},  // eMsgToGCFromGS_NotifyUserGuideSetups
    {115, &GSToGC::NotifyReconnectInfo::default_instance()},  // eMsgToGCFromCS_NotifyReconnectInfo
    {116, &GSToGC::NotifyBornObj::default_instance()},  // eMsgToSSFromCS_NotifyBornObj
    {117, &GSToGC::GameNotice::default_instance()},  // eMsgToGCFromGS_NotifyNotice
    {118, &GSToGC::GameTips::default_instance()},  // eMsgToGCFromGS_NotifyGuideTips
    {119, &GSToGC::NotifyUserCLDays::default_instance()},  // eMsgToGCFromGS_NotifyUserCLDays
    {121, &GSToGC::SecondGuideTask::default_instance()},  // eMsgToGCFromGs_NotifySecondaryGuideTask
    {122, &GSToGC::NotifyCurGold::default_instance()},  // eMsgToGCFromGs_NotifyCurGold
    {123, &GSToGC::NotifyCurDiamond::default_instance()},  // eMsgToGCFromGs_NotifyCurDiamond
    {125, &GSToGC::GetloginReward_Skin::default_instance()},  // eMsgToGCFromGS_NotifyGetloginReward_Skin
    {126, &GSToGC::GetloginReward_Rune::default_instance()},  // eMsgToGCFromGS_NotifyGetloginReward_Rune
    {127, &GSToGC::GetloginReward_Hero::default_instance()},  // eMsgToGCFromGS_NotifyGetloginReward_Hero
    {128, &GSToGC::UserBaseUpLv::default_instance()},  // eMsgToGCFromGS_NotifyUserBaseUpLv
    {129, &GSToGC::BattleSpanTime::default_instance()},  // eMsgToGCFromGS_NotifyBattleSpanTime
    {130, &GSToGC::BattleMatcherCount::default_instance()},  // eMsgToGCFromGS_NotifyBattleMatherCount
    {131, &GSToGC::HeroAssist::default_instance()},  // eMsgToGCFromGS_NotifyHeroAssist
    {132, &GSToGC::HeroAttributes::default_instance()},  // eMsgToGCFromGS_NotifyHeroAttributes
    {133, &GSToGC::GoodsBuyCfgInfo::default_instance()},  // eMsgToGCFromGS_NotifyGoodsCfgInfo
    {134, &GSToGC::NotifyMailList::default_instance()},  // eMsgToGCFromGS_NotifyUserMail
    {135, &GSToGC::MailInfo::default_instance()},  // eMsgToGCFromGS_NotifyMailInfo
    {136, &GSToGC::DelAndSortMail::default_instance()},  // eMsgToGCFromGS_NotifyIfMailDelAndSort
    {140, &GSToGC::RoomBaseInfo::default_instance()},  // eMsgToGCFromGS_NotifyRoomBaseInfo
    {141, &GSToGC::CanInviteFriends::default_instance()},  // eMsgToGCFromBS_NotifyCanInviteFriends
    {142, &GSToGC::LastHitNum::default_instance()},  // eMsgToGCFromBS_NotifyCurLastHitNum
    {143, &GSToGC::AskRoomListRet::default_instance()},  // eMsgToGCFromGS_AskRoomListRet
    {144, &GSToGC::NotifyHerosInfo::default_instance()},  // eMsgToGCFromBS_NotifyHerosInfo
    {203, &BSToGC::AskGateAddressRet::default_instance()},  // eMsgToGCFromBS_AskGateAddressRet
    {204, &BSToGC::ClinetLoginCheckRet::default_instance()},  // eMsgToGCFromBS_OneClinetLoginCheckRet
    {221, &GSToGC::NotifyCSHeroList::default_instance()},  // eMsgToGCFromGS_NotifyCSHeroList
    {222, &GSToGC::NotifyMatchTeamBaseInfo::default_instance()},  // eMsgToGCFromGS_NotifyMatchTeamBaseInfo
    {223, &GSToGC::NotifyMatchTeamPlayerInfo::default_instance()},  // eMsgToGCFromGS_NotifyMatchTeamPlayerInfo
    {224, &GSToGC::NotifyMatchTeamSwitch::default_instance()},  // eMsgToGCFromGS_NotifyMatchTeamSwitch
    {225, &GSToGC::NotifyMatchInviteJoin::default_instance()},  // eMsgToGCFromGS_NotifyMatchInviteJoin
    {226, &GSToGC::NotifyGetNewCommodity::default_instance()},  // eMsgToGCFromGS_NotifyGetNewCommodity
    {228, &GSToGC::NotifyRunesList::default_instance()},  // eMsgToGCFromGS_NotifyRunesList
    {229, &GSToGC::NotifyNewNickname::default_instance()},  // eMsgToGCFromGS_NotifyNewNickname
    {230, &GSToGC::NotifyOneMatchNeedOne::default_instance()},  // eMsgToGCFromGS_NotifyOneMatchNeedOne
    {231, &GSToGC::NotifyNewHeaderid::default_instance()},  // eMsgToGCFromGS_NotifyNewHeaderid
    {232, &GSToGC::NotifyUserLvInfo::default_instance()},  // eMsgToGCFromGS_NotifyUserLvInfo
    {233, &GSToGC::BroadcastBattelePersonalRes::default_instance()},  // eMsgToGCFromGS_BroadBattlePersonalResult
    {234, &GSToGC::UnloadRune::default_instance()},  // eMsgToGCFromGS_UnloadRune
    {235, &GSToGC::BattleDelayTime::default_instance()},  // eMsgToGCFromGS_NotifyBattleDelayTime
    {237, &GSToGC::NotifyOtherItemInfo::default_instance()},  // eMsgToGCFromGS_NotifyOtherItemInfo
    {240, &GSToGC::UsingSkillState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectUsingSkillState
    {241, &GSToGC::LastingSkillState::default_instance()},  // eMsgToGCFromGS_NotifyGameObjectLastingSkillState
    {300, &GSToGC::GuideCSStepInfo::default_instance()},  // eMsgToGCFromGS_GuideResp
    {301, &GSToGC::GuideKillsInfo::default_instance()},  // eMsgToGCFromCS_GuideKillsInfo
    {400, &GSToGC::NotifyUpdateAllTask::default_instance()},  // eMsgToGCFromGS_UpdateAllTask
    {401, &GSToGC::NotifyUpdateAllDailyTask::default_instance()},  // eMsgToGCFromGS_UpdateAllDailyTask
    {402, &GSToGC::NotifyAddOneTask::default_instance()},  // eMsgToGCFromGS_AddOneTask
    {403, &GSToGC::NotifyUpdateOneTask::default_instance()},  // eMsgToGCFromGS_UpdateOneTask
    {404, &GSToGC::NotifyDelOneTask::default_instance()},  // eMsgToGCFromGS_DelOneTask
    {405, &GSToGC::NotifyRewardsOneTask::default_instance()},  // eMsgToGCFromGS_RewardsOneTask
    {512, &LSToGC::LoginResult::default_instance()},  // eMsgToGCFromLS_NotifyLoginResult
    {513, &LSToGC::ServerBSAddr::default_instance()},  // eMsgToGCFromLS_NotifyServerBSAddr
    {601, &GSToGC::NotifyMailRet::default_instance()},  // eMsgToGCFromGS_NotifyMailRet
    }};
    return routes;
}

constexpr std::int32_t kMaxId = 601;

const std::array<const google::protobuf::Message*, kMaxId + 1>& ById() {
    static const auto* const table = [] {
        auto* t = new std::array<const google::protobuf::Message*, kMaxId + 1>{};
        for (const Route& r : Routes()) (*t)[static_cast<std::size_t>(r.id)] = r.prototype;
        return t;
    }();
    return *table;
}

const std::array<std::int32_t, NetMessageTable::kReceivedCount>& Ids() {
    static const auto* const ids = [] {
        auto* t = new std::array<std::int32_t, NetMessageTable::kReceivedCount>{};
        for (std::size_t i = 0; i < t->size(); ++i) (*t)[i] = Routes()[i].id;
        return t;
    }();
    return *ids;
}

}  // namespace

const google::protobuf::Message* NetMessageTable::ReceivedPrototype(std::int32_t id) {
    if (id < 0 || id > kMaxId) return nullptr;
    return ById()[static_cast<std::size_t>(id)];
}

std::span<const std::int32_t> NetMessageTable::ReceivedIds() { return Ids(); }

}  // namespace Vantrel::Network
