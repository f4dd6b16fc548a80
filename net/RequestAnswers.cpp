/*
 * Tells the press guard which requests a received message answers. The pairs of received and
 * request ids stand in one constant table, which is grouped by received id into a hash map on
 * first use. Received() looks up the id of an incoming message through AnsweredBy() and passes
 * every request found there to PressGuard::Answered. Only ids take part: neither the message body
 * nor whether a request is actually waiting is looked at here.
 */
#include "net/RequestAnswers.h"

#include <unordered_map>
#include <vector>

#include "GCToCS.pb.h"
#include "GCToSS.pb.h"
#include "GSToGC.pb.h"
#include "core/PressGuard.h"

namespace Vantrel::Network {

namespace {

// One pair of the relation, which is many-to-many: a received id may stand in several rows, and so
// may a request. AskBuyGoods of GCToCS has four rows (new commodity, gold, diamond, rune list), so
// a purchase that brings all four messages is reported as answered four times, the first of them
// being the earliest.
struct AnswerRow {
    // The generated enumerators convert to int32 inside the braces of each row. As they are
    // constants, a number that did not fit would stop the build instead of being cut short.
    std::int32_t received;
    // The family of the request is lost in this conversion, so from here on GCToCS and GCToSS
    // requests are told apart by number alone. Mind the namespace when adding a row: both families
    // have an AskBuyGoods, the one answered by the market messages, the other by NotifyGoodsInf.
    std::int32_t request;
};

// A notice that the server may also send unasked (a seat change of another player, money
// from a mail) only opens the guard early, which costs nothing; what matters is that every
// request's own answer is here, else its button waits out the time-out.
constexpr AnswerRow kAnswerRows[] = {
    // account and lobby shell
    {GSToGC::eMsgToGCFromGS_NotifyUserBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskComleteUserInfo},
    {GSToGC::eMsgToGCFromGS_NotifyUserCLDays, GCToCS::eMsgToGSToCSFromGC_UserAskGetCLReward},
    {GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Skin, GCToCS::eMsgToGSToCSFromGC_UserAskGetCLReward},
    {GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Rune, GCToCS::eMsgToGSToCSFromGC_UserAskGetCLReward},
    {GSToGC::eMsgToGCFromGS_NotifyGetloginReward_Hero, GCToCS::eMsgToGSToCSFromGC_UserAskGetCLReward},
    {GSToGC::eMsgToGCFromGS_UpdateOneTask, GCToCS::eMsgToGSToCSFromGC_AskOneTaskRewards},
    {GSToGC::eMsgToGCFromGS_DelOneTask, GCToCS::eMsgToGSToCSFromGC_AskOneTaskRewards},
    {GSToGC::eMsgToGCFromGS_RewardsOneTask, GCToCS::eMsgToGSToCSFromGC_AskOneTaskRewards},
    {GSToGC::eMsgToGCFromGS_NotifyNewNickname, GCToCS::eMsgToGSToCSFromGC_AskChangeNickName},
    {GSToGC::eMsgToGCFromGS_NotifyNewHeaderid, GCToCS::eMsgToGSToCSFromGC_AskChangeheaderId},
    // market and runes: a purchase is answered by the goods, the money and the rune bag
    {GSToGC::eMsgToGCFromGS_NotifyGetNewCommodity, GCToCS::eMsgToGSToCSFromGC_AskBuyGoods},
    {GSToGC::eMsgToGCFromGs_NotifyCurGold, GCToCS::eMsgToGSToCSFromGC_AskBuyGoods},
    {GSToGC::eMsgToGCFromGs_NotifyCurDiamond, GCToCS::eMsgToGSToCSFromGC_AskBuyGoods},
    {GSToGC::eMsgToGCFromGS_NotifyRunesList, GCToCS::eMsgToGSToCSFromGC_AskBuyGoods},
    {GSToGC::eMsgToGCFromGS_NotifyRunesList, GCToCS::eMsgToGSToCSFromGC_EuipRunes},
    {GSToGC::eMsgToGCFromGS_NotifyRunesList, GCToCS::eMsgToGSToCSFromGC_UnloadRunes},
    {GSToGC::eMsgToGCFromGS_UnloadRune, GCToCS::eMsgToGSToCSFromGC_UnloadRunes},
    {GSToGC::eMsgToGCFromGS_NotifyRunesList, GCToCS::eMsgToGSToCSFromGC_ComposeRunes},
    {GSToGC::eMsgToGCFromGs_NotifyCurGold, GCToCS::eMsgToGSToCSFromGC_ComposeRunes},
    {GSToGC::eMsgToGCFromGS_NotifyRunesList, GCToCS::eMsgToGSToCSFromGC_AskRecoinRune},
    {GSToGC::eMsgToGCFromGS_NotifyOtherItemInfo, GCToCS::eMsgToGSToCSFromGC_AskRecoinRune},
    {GSToGC::eMsgToGCFromGs_NotifyCurGold, GCToCS::eMsgToGSToCSFromGC_AskRecoinRune},
    // friends and mail
    {GSToGC::eMsgToGCFromGS_NotifyUserSNSList, GCToCS::eMsgToGSToCSFromGC_AskAddToSNSList},
    {GSToGC::eMsgToGCFromGS_NotifyUserSNSList, GCToCS::eMsgToGSToCSFromGC_AskAddToSNSListByID},
    {GSToGC::eMsgToGCFromGS_NotifyUserSNSListChange, GCToCS::eMsgToGSToCSFromGC_AskAddToSNSListByID},
    {GSToGC::eMsgToGCFromGS_NotifyUserSNSListChange, GCToCS::eMsgToGSToCSFromGC_AskRemoveFromSNSList},
    {GSToGC::eMsgToGCFromGS_NotifyUserMail, GCToCS::eMsgToGSToCSFromGC_AskGetMailGift},
    {GSToGC::eMsgToGCFromGS_NotifyIfMailDelAndSort, GCToCS::eMsgToGSToCSFromGC_AskGetMailGift},
    {GSToGC::eMsgToGCFromGS_NotifyMailRet, GCToCS::eMsgToGSToCSFromGC_AskGetMailGift},
    // rooms, quick battles and tutorial battles: the room, its seats, the battle
    {GSToGC::eMsgToGCFromGS_NotifyRoomBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskCreateRoom},
    {GSToGC::eMsgToGCFromGS_NotifyRoomBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskAddRoom},
    {GSToGC::eMsgToGCFromGS_NotifyRoomBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskQuickBattle},
    {GSToGC::eMsgToGCFromGS_NotifyRoomBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskGuideBattle},
    {GSToGC::eMsgToGCFromGS_NotifyRoomBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskReEnterRoom},
    {GSToGC::eMsgToGCFromGS_NotifyBattleSeatPosInfo, GCToCS::eMsgToGSToCSFromGC_AskChangeRoomSeat},
    {GSToGC::eMsgToGCFromGS_NotifyBattleSeatPosInfo, GCToCS::eMsgToGSToCSFromGC_AskReadyRoom},
    {GSToGC::eMsgToGCFromGS_NotifyBattleSeatPosInfo, GCToCS::eMsgToGSToCSFromGC_AskCancelRoom},
    {GSToGC::eMsgToGCFromGS_NotifyBattleBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskStartRoom},
    {GSToGC::eMsgToGCFromGS_NotifyBattleStateChange, GCToCS::eMsgToGSToCSFromGC_AskStartRoom},
    {GSToGC::eMsgToGCFromGS_NotifyBattleBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskQuickBattle},
    {GSToGC::eMsgToGCFromGS_NotifyBattleBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskGuideBattle},
    {GSToGC::eMsgToGCFromGS_NotifyLeaveBattleSuccess, GCToCS::eMsgToGSToCSFromGC_AskLeaveRoom},
    {GSToGC::eMsgToGCFromGS_NotifyCurBattleChange, GCToSS::eMsgToGSToSSFromGC_AskEnterBattle},
    {GSToGC::eMsgToGCFromGS_NotifyBattleStateChange, GCToSS::eMsgToGSToSSFromGC_AskEnterBattle},
    // match teams
    {GSToGC::eMsgToGCFromGS_NotifyMatchTeamBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskCreateMatchTeam},
    {GSToGC::eMsgToGCFromGS_NotifyMatchTeamBaseInfo, GCToCS::eMsgToGSToCSFromGC_AskRemoveMatchTeam},
    {GSToGC::eMsgToGCFromGS_NotifyMatchTeamPlayerInfo, GCToCS::eMsgToGSToCSFromGC_AskInviteJoinMatchTeam},
    {GSToGC::eMsgToGCFromGS_NotifyMatchTeamSwitch, GCToCS::eMsgToGSToCSFromGC_AskStartMatch},
    {GSToGC::eMsgToGCFromGS_NotifyMatchTeamSwitch, GCToCS::eMsgToGSToCSFromGC_AskStopMatch},
    // hero selection and the battle
    {GSToGC::eMsgToGCFromGS_NotifyBattleHeroInfo, GCToSS::eMsgToGSToSSFromGC_AskSelectHero},
    {GSToGC::eMsgToGCFromGS_NotifyGoodsInf, GCToSS::eMsgToGSToSSFromGC_AskBuyGoods},
    {GSToGC::eMsgToGCFromGS_NotifyGoodsInf, GCToSS::eMsgToGSToSSFromGC_AskUseGoods},
    {GSToGC::eMsgToGCFromGS_NotifyGoodsInf, GCToSS::eMsgToGSToSSFromGC_AskSellGoods},
    {GSToGC::eMsgToGCFromGS_NotifyAltarBSOk, GCToSS::eMsgToGSToSSFromGC_ReportAltarStrawSolder},
    {GSToGC::eMsgToGCFromGS_NotifyAbsorbMonsterResult, GCToSS::eMsgToGSToSSFromGC_AskAbsorbMonster},
    {GSToGC::eMsgToGCFromGS_NotifyFuryValue, GCToSS::eMsgToGSToSSFromGC_AskGasExplosion},
    {GSToGC::eMsgToGCFromGS_NotifyFuryState, GCToSS::eMsgToGSToSSFromGC_AskGasExplosion},
    {GSToGC::eMsgToGCFromGS_NotifyBuyRebornSuccess, GCToSS::eMsgToGSToSSFromGC_AskBuyRebornHero},
    {GSToGC::eMsgToGCFromGS_NotifyHeroReborn, GCToSS::eMsgToGSToSSFromGC_AskBuyRebornHero},
    {GSToGC::eMsgToGCFromGS_NotifyGameObjectReliveState, GCToSS::eMsgToGSToSSFromGC_AskBuyRebornHero},
};

// The table turned round for lookup: received id to all the requests it answers, so that an
// incoming message costs one hash lookup and not a walk over all rows.
const std::unordered_map<std::int32_t, std::vector<std::int32_t>>& AnswerIndex() {
    // Filled by the first caller, once even with several threads, and const from then on. Nothing
    // can move or resize the vectors afterwards, which is what lets AnsweredBy hand out views into
    // them.
    static const auto index = [] {
        std::unordered_map<std::int32_t, std::vector<std::int32_t>> m;
        // The first row of a received id creates its empty vector, and later rows append in table
        // order. NotifyRunesList, for example, ends with five requests: AskBuyGoods, EuipRunes,
        // UnloadRunes, ComposeRunes, AskRecoinRune. Duplicates are not filtered, so a pair listed
        // twice would be reported twice for each message.
        for (const AnswerRow& row : kAnswerRows) m[row.received].push_back(row.request);
        return m;
    }();
    return index;
}

}  // namespace

// The result is a view into the static index, not a copy. It stays valid until the statics are
// destroyed at exit, and the caller has nothing to free.
std::span<const std::int32_t> RequestAnswers::AnsweredBy(std::int32_t received) {
    const auto& index = AnswerIndex();
    const auto it = index.find(received);
    // Many received ids answer no request, NotifyNotice for one. They get an empty span, so
    // callers can loop over the result without a check.
    if (it == index.end()) return {};
    return it->second;
}

// Call this with the id of a message that has arrived. NotifyFuryState leads to one call, for
// AskGasExplosion; NotifyCurGold leads to three, for AskBuyGoods, ComposeRunes and AskRecoinRune,
// whichever of them the player sent; an id without rows does nothing.
void RequestAnswers::Received(std::int32_t received) {
    for (std::int32_t request : AnsweredBy(received)) PressGuard::Answered(request);
}

}  // namespace Vantrel::Network
