// The window table: one object per window type, made in the order of EWindowType, which every
// pass over the windows keeps. The windows belong to every feature, so the table is filled
// from here, above them all.
#include "game/GameWindows.h"

#include <memory>

#include "hud/BattleInfoWindow.h"
#include "hud/DeathWindow.h"
#include "hud/EnemyWindow.h"
#include "hud/EquipmentWindow.h"
#include "hud/GamePlayWindow.h"
#include "hud/MiniMapWindow.h"
#include "hud/ScoreWindow.h"
#include "hud/SkillDescribleWindow.h"
#include "hud/SkillWindow.h"
#include "hud/SoleSoldierWindow.h"
#include "lobby/heroes/HeroDatumWindow.h"
#include "lobby/heroes/HeroWindow.h"
#include "lobby/market/HeroTimeLimitWindow.h"
#include "lobby/market/MarketHeroInfoWindow.h"
#include "lobby/market/MarketHeroListWindow.h"
#include "lobby/market/MarketRuneInfoWindow.h"
#include "lobby/market/MarketRuneListWindow.h"
#include "lobby/market/MarketWindow.h"
#include "lobby/market/RuneBuyWindow.h"
#include "lobby/matching/MatchTipWindows.h"
#include "lobby/matching/TeamMatchWindow.h"
#include "lobby/rooms/BattleWindow.h"
#include "lobby/rooms/InviteAddRoomWindow.h"
#include "lobby/rooms/RoomInviteWindow.h"
#include "lobby/rooms/RoomWindow.h"
#include "lobby/runes/PurchaseSuccessWindow.h"
#include "lobby/runes/RuneCombineWindow.h"
#include "lobby/runes/RuneEquipWindow.h"
#include "lobby/runes/RuneRefreshWindow.h"
#include "lobby/social/ChatTaskWindow.h"
#include "lobby/social/InviteWindow.h"
#include "lobby/social/MailWindow.h"
#include "lobby/social/SocialWindow.h"
#include "shell/DaliyBonusWindow.h"
#include "shell/ExtraBonusWindow.h"
#include "shell/GameSettingWindow.h"
#include "shell/HomePageWindow.h"
#include "shell/LobbyWindow.h"
#include "shell/LoginWindow.h"
#include "shell/MessageWindow.h"
#include "shell/PresonInfoWindow.h"
#include "shell/SystemNoticeWindow.h"
#include "shell/UserInfoWindow.h"
#include "shell/VIPPrerogativeWindow.h"
#include "tutorial/guide/GamePlayGuideWindow.h"
#include "tutorial/tips/AdvancedGuideWindow.h"
#include "ui/WindowManager.h"

namespace Vantrel::View {

// Builds the table in one pass: each call pairs a key with a new object and gives its ownership
// away with the unique_ptr. The objects are constructed as the list is worked through, so a
// constructor must not count on a window further down: LoginWindow is made before UserInfoWindow
// exists. A new window needs its header above, its key in EWindowType and a line at the matching
// place here.
void CreateWindows(WindowManager& manager) {
    // Key and class are two separate arguments, so their match has to be kept by hand; a line with
    // another window's key would file the object under the wrong type.
    manager.Add(EWindowType::EWT_LoginWindow, std::make_unique<LoginWindow>());
    // Key and class differ in name here: EWT_UserWindow stands for UserInfoWindow, so a search for
    // the class name does not find the uses of the key.
    manager.Add(EWindowType::EWT_UserWindow, std::make_unique<UserInfoWindow>());
    manager.Add(EWindowType::EWT_LobbyWindow, std::make_unique<LobbyWindow>());
    // BattleWindow comes from the lobby's room windows, BattleInfoWindow a few lines down from the
    // HUD; the two are easily confused.
    manager.Add(EWindowType::EWT_BattleWindow, std::make_unique<BattleWindow>());
    manager.Add(EWindowType::EWT_RoomWindow, std::make_unique<RoomWindow>());
    manager.Add(EWindowType::EWT_HeroWindow, std::make_unique<HeroWindow>());
    manager.Add(EWindowType::EWT_BattleInfoWindow, std::make_unique<BattleInfoWindow>());
    manager.Add(EWindowType::EWT_MarketWindow, std::make_unique<MarketWindow>());
    manager.Add(EWindowType::EWT_MarketHeroListWindow, std::make_unique<MarketHeroListWindow>());
    manager.Add(EWindowType::EWT_MarketHeroInfoWindow, std::make_unique<MarketHeroInfoWindow>());
    manager.Add(EWindowType::EWT_MarketRuneListWindow, std::make_unique<MarketRuneListWindow>());
    manager.Add(EWindowType::EWT_MarketRuneInfoWindow, std::make_unique<MarketRuneInfoWindow>());
    manager.Add(EWindowType::EWT_SocialWindow, std::make_unique<SocialWindow>());
    manager.Add(EWindowType::EWT_GamePlayWindow, std::make_unique<GamePlayWindow>());
    // InviteWindow belongs to the social windows; InviteAddRoomWindow and RoomInviteWindow below
    // belong to the rooms and have keys of their own.
    manager.Add(EWindowType::EWT_InviteWindow, std::make_unique<InviteWindow>());
    manager.Add(EWindowType::EWT_ChatTaskWindow, std::make_unique<ChatTaskWindow>());
    manager.Add(EWindowType::EWT_ScoreWindow, std::make_unique<ScoreWindow>());
    manager.Add(EWindowType::EWT_InviteAddRoomWindow, std::make_unique<InviteAddRoomWindow>());
    manager.Add(EWindowType::EWT_RoomInviteWindow, std::make_unique<RoomInviteWindow>());
    manager.Add(EWindowType::EWT_TeamMatchWindow, std::make_unique<TeamMatchWindow>());
    // This class, TeamMatchSearchingWindow, ServerMatchInvitationWindow and TimeDownWindow have no
    // header named after them among the includes above.
    manager.Add(EWindowType::EWT_TeamMatchInvitationWindow, std::make_unique<TeamMatchInvitationWindow>());
    manager.Add(EWindowType::EWT_TeamMatchSearchingWindow, std::make_unique<TeamMatchSearchingWindow>());
    manager.Add(EWindowType::EWT_MailWindow, std::make_unique<MailWindow>());
    manager.Add(EWindowType::EWT_HomePageWindow, std::make_unique<HomePageWindow>());
    manager.Add(EWindowType::EWT_PresonInfoWindow, std::make_unique<PresonInfoWindow>());
    // Its place follows the enumeration and not the feature, so it stands apart from the team
    // match windows above; moving it next to them would break the order.
    manager.Add(EWindowType::EWT_ServerMatchInvitationWindow, std::make_unique<ServerMatchInvitationWindow>());
    manager.Add(EWindowType::EWT_SoleSoldierWindow, std::make_unique<SoleSoldierWindow>());
    manager.Add(EWindowType::EWT_MessageWindow, std::make_unique<MessageWindow>());
    manager.Add(EWindowType::EWT_MiniMapWindow, std::make_unique<MiniMapWindow>());
    manager.Add(EWindowType::EWT_VIPPrerogativeWindow, std::make_unique<VIPPrerogativeWindow>());
    manager.Add(EWindowType::EWT_RuneEquipWindow, std::make_unique<RuneEquipWindow>());
    manager.Add(EWindowType::EWT_DaliyBonusWindow, std::make_unique<DaliyBonusWindow>());
    manager.Add(EWindowType::EWT_EquipmentWindow, std::make_unique<EquipmentWindow>());
    manager.Add(EWindowType::EWT_SystemNoticeWindow, std::make_unique<SystemNoticeWindow>());
    manager.Add(EWindowType::EWT_TimeDownWindow, std::make_unique<TimeDownWindow>());
    manager.Add(EWindowType::EWT_RuneCombineWindow, std::make_unique<RuneCombineWindow>());
    manager.Add(EWindowType::EWT_HeroDatumWindow, std::make_unique<HeroDatumWindow>());
    manager.Add(EWindowType::EWT_RuneRefreshWindow, std::make_unique<RuneRefreshWindow>());
    manager.Add(EWindowType::EWT_GamePlayGuideWindow, std::make_unique<GamePlayGuideWindow>());
    // From here on the keys begin with EMT_ but still belong to EWindowType. EMessageType uses the
    // same prefix, in EMT_Disconnect for example, so the name of the enumeration tells them apart.
    manager.Add(EWindowType::EMT_PurchaseSuccessWindow, std::make_unique<PurchaseSuccessWindow>());
    manager.Add(EWindowType::EMT_GameSettingWindow, std::make_unique<GameSettingWindow>());
    manager.Add(EWindowType::EMT_AdvancedGuideWindow, std::make_unique<AdvancedGuideWindow>());
    manager.Add(EWindowType::EMT_ExtraBonusWindow, std::make_unique<ExtraBonusWindow>());
    manager.Add(EWindowType::EMT_EnemyWindow, std::make_unique<EnemyWindow>());
    manager.Add(EWindowType::EMT_HeroTimeLimitWindow, std::make_unique<HeroTimeLimitWindow>());
    manager.Add(EWindowType::EMT_SkillWindow, std::make_unique<SkillWindow>());
    manager.Add(EWindowType::EMT_SkillDescribleWindow, std::make_unique<SkillDescribleWindow>());
    // Its header lies with the market windows, whereas those of PurchaseSuccessWindow and the
    // other rune windows from RuneEquipWindow on lie in the runes folder.
    manager.Add(EWindowType::EMT_RuneBuyWindow, std::make_unique<RuneBuyWindow>());
    // The last of 49 entries. A new window goes below it only if its key also follows
    // EMT_DeathWindow in EWindowType.
    manager.Add(EWindowType::EMT_DeathWindow, std::make_unique<DeathWindow>());
}

}  // namespace Vantrel::View
