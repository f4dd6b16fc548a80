/*
 * Supplies compile-time limits, prices, id ranges and asset paths, so a changed value takes effect
 * once the files that include it are compiled again. The two id tests at the end of the class read
 * the ranges declared near its top, and nothing here loads an asset. A path is either complete and
 * used as it stands, or a folder ending in "/" that needs a name joined to it. EffectInfo stands
 * apart as plain data that its users fill in.
 */
#pragma once
// The one table of asset paths and numeric game constants that the whole client shares,
// so that an asset path changes in one place only. Paths are relative to the resources,
// without file extension.
#include <array>
#include <cstdint>
#include <string>

namespace GameDefine {

// No object is needed, since each member is static. The strings are pointers to literals that live
// as long as the program, so a caller may keep them and must not free them. Compare them by
// content, because == on two const char* values compares addresses.
class GameConstDefine {
public:
    // Number of name-part lists of the random nickname.
    static constexpr int maxRandomNameSegment = 3;
    // Gold price of a rune combine, indexed by the rune level minus 1.
    static constexpr std::array<int, 5> CombineCost{10, 20, 100, 300, 1200};
    // Shown in front of the price of refining a rune.
    static constexpr const char* showWashMsg = "Refreshing this rune costs ";
    // Divisor applied to the account level by the rune page's slot check.
    static constexpr int MaxUnlockOfOneLevel = 3;
    // Slot indexes of the card and of the rune in the rune refresh window.
    static constexpr int RefreshRuneCardIndex = 0;
    // Shares one numbering with RefreshRuneCardIndex, so the two must differ.
    static constexpr int RefreshRuneSlotIndex = 1;
    static constexpr int MaxCombineSlotNum = 4;
    // Covers the indexes 0 and 1 above; a further slot at index 2 would need this raised to 3.
    static constexpr int MaxRefreshSlotNum = 2;
    // Higher than the number of prices in CombineCost, which cover levels 1 to 5 at indexes 0 to
    // 4. Level 6 would give index 5, past the end, and operator[] of std::array need not check
    // that, so bound a price lookup by CombineCost.size() and not by this constant.
    static constexpr int MaxRuneLevel = 7;
    static constexpr int MaxRuneSlot = 10;
    // Message id shown when the account's gold is below a rune price.
    static constexpr int LackGoldErrorCode = -130902;
    // Message id shown when the account's diamonds are below a price.
    static constexpr int LackDiamondErrorCode = -130771;
    // Shop goods ids that are heroes, and those that are runes (both ends included).
    static constexpr int HeroBuyCfgIDBegin = 100001;
    // The range holds 109999 - 100001 + 1 = 9999 ids. The ids 110000 to 120000 lie between the
    // hero and rune ranges and count as neither.
    static constexpr int HeroBuyCfgIDEnd = 109999;
    static constexpr int RuneBuyCfgIDBegin = 120001;
    // Keep this range clear of the hero range: the two tests below are independent, so an id
    // inside both would pass both.
    static constexpr int RuneBuyCfgIDEnd = 129999;
    static constexpr float PlayerLockTargetDis = 20.0f;
    static constexpr float MonsterAtkDistThresold = 1.2f;
    // Folder of the battle layouts.
    static constexpr const char* GuisPlay = "Guis/Play/";

    // Top-level layouts and shared widgets.
    static constexpr const char* LoadGameLoginUI = "Guis/UIGameLogin";
    // Constant and asset names can differ, as here and in LoadDailyHeroIcon, whose asset is
    // TeamHead2. Search for the path text as well when an asset is renamed, because the compiler
    // does not check that a path exists.
    static constexpr const char* LoadGameUserUI = "Guis/UIRegister";
    static constexpr const char* LoadGameHeroHead = "Guis/Head1";
    static constexpr const char* LoadGameLobbyUI = "Guis/UIGameLobby";
    static constexpr const char* LoadSystemNoticeUI = "Guis/SystemNotice";
    static constexpr const char* LoadNoticeTitleUI = "Guis/NoticeTitle";
    static constexpr const char* LoadDailyHeroIcon = "Guis/TeamHead2";
    static constexpr const char* LoadTimeDownUI = "Guis/Countdown";
    static constexpr const char* LoadServerItems = "Guis/Server";
    static constexpr const char* LoadGameMainUI = "Guis/UIMainWindow";
    static constexpr const char* LoadGameViewer = "Guis/UIViewer";
    static constexpr const char* WaitingUI = "Guis/WaitingInterface";

    // Lobby layouts and list items.
    static constexpr const char* LoadGameBattleUI = "Guis/Lobby/PvpOrGuideBase";
    static constexpr const char* LoadGameLobbyRoomItemUI = "Guis/Lobby/Room";
    static constexpr const char* LoadGameLobbyCustomMapItem = "Guis/Lobby/Create_Maps";
    static constexpr const char* LoadGameLobbyMatchMapItem = "Guis/Lobby/Match_Maps";
    static constexpr const char* LoadGameTeamMatchUI = "Guis/Lobby/TeamMatch";
    static constexpr const char* LoadGameMatchFriendsItem = "Guis/Lobby/Match_Friends";
    static constexpr const char* LoadGameMatchTeammateItem = "Guis/Lobby/Match_Member";
    // Holds the same path as LoadInvitationTips further down. They are independent literals, so if
    // the layout moves, both have to be changed.
    static constexpr const char* LoadGameMatchInvitationUI = "Guis/Lobby/InvitationTips";
    static constexpr const char* LoadGameMatchSearchingUI = "Guis/Lobby/MatchSearching";
    static constexpr const char* LoadGameHomePageUI = "Guis/Lobby/HomePage";
    static constexpr const char* LoadPersonalDateOptionUI = "Guis/Lobby/PersonalDateOption";
    static constexpr const char* LoadVIPPrerogativeUI = "Guis/Lobby/VIPPrerogative";
    static constexpr const char* LoadVIPInfoUI = "Guis/Lobby/VIPInfo";
    static constexpr const char* LoadHeroDataUI = "Guis/Lobby/HeroData";
    static constexpr const char* LoadHeroDataPhoto = "Guis/Lobby/HeroDataPhoto";
    static constexpr const char* LoadGameSettingUI = "Guis/Lobby/GameSetting";
    static constexpr const char* LoadExtraBonusUI = "Guis/Lobby/ExtraBonus";
    static constexpr const char* LoadGameRoomUI = "Guis/Lobby/UIRoom";
    static constexpr const char* LoadInvitationList = "Guis/Lobby/InvitationList";
    static constexpr const char* LoadInvitationUI = "Guis/Lobby/InvitationMembers";
    static constexpr const char* HeroSelectUI = "Guis/Lobby/SelectHero";
    static constexpr const char* HeroShowBoxUI = "Guis/Lobby/Hero";
    static constexpr const char* LoadMakeFriendsUI = "Guis/Lobby/MakeFriends";
    static constexpr const char* LoadFriendUI = "Guis/Lobby/MyFriend";
    static constexpr const char* LoadInvitationTips = "Guis/Lobby/InvitationTips";
    static constexpr const char* LoadChatTaskUI = "Guis/Lobby/ChatBox";
    static constexpr const char* LoadChatMember = "Guis/Lobby/ChatMember";
    static constexpr const char* LoadTalk = "Guis/Lobby/Talks";
    static constexpr const char* LoadGameMarketRuneListUI = "Guis/Lobby/RuneOption";
    static constexpr const char* LoadGameMarketRuneTag = "Guis/Lobby/RuneTag";
    static constexpr const char* LoadGameMarketRuneInfoUI = "Guis/Lobby/SureToBuyRune";
    static constexpr const char* LoadGameMarketRuneItem = "Guis/Lobby/RuneItem";
    static constexpr const char* LoadRuneBuyUI = "Guis/Lobby/PurchaseInterface";
    static constexpr const char* LoadGameMarketUI = "Guis/Lobby/MallMenuOption";
    static constexpr const char* LoadHeadPhotoUi = "Guis/Lobby/HeadPhoto";
    static constexpr const char* LoadGameMarketHeroInfoUI = "Guis/Lobby/SureToBuyHero";
    static constexpr const char* LoadGameMarketHeroTag = "Guis/Lobby/HeroTag";
    static constexpr const char* LoadGameMarketHeroListUI = "Guis/Lobby/HeroOption";
    static constexpr const char* LoadGameHeroTimeLimitUI = "Guis/Lobby/HeroTimeLimit";
    static constexpr const char* LoadRuneEquipWindowRes = "Guis/Lobby/RuneEquip";
    static constexpr const char* LoadRuneCombineWindowRes = "Guis/Lobby/RuneCombine";
    static constexpr const char* LoadRuneRefreshWindowRes = "Guis/Lobby/RuneRefresh";
    static constexpr const char* LoadRuneRefreshCardRes = "Guis/Lobby/ScrollItem";
    static constexpr const char* PurchaseSuccessTipRes = "Guis/Lobby/PurchaseSuccess";
    static constexpr const char* LoadMailGUI = "Guis/Lobby/Mails";
    static constexpr const char* LoadMailTitleGUI = "Guis/Lobby/MailTitle";
    static constexpr const char* LoadMailAttachGUI = "Guis/Lobby/MailAttach";
    static constexpr const char* FrameTips = "Guis/Lobby/FrameTips";

    // Battle layouts, minimap marks and battle tips.
    static constexpr const char* LoadBattleInfoUI = "Guis/Play/Information";
    // The paths in this group spell out "Guis/Play/" and are not built from GuisPlay, so moving
    // the folder means editing GuisPlay and each of these literals together.
    static constexpr const char* LoadMiniMapUI = "Guis/Play/MiniMapWindow";
    static constexpr const char* LoadEquipmentUI = "Guis/Play/EquipmentWindow";
    static constexpr const char* LoadEnemyUI = "Guis/Play/EnemyWindow";
    static constexpr const char* LoadSkillUI = "Guis/Play/SkillWindow";
    static constexpr const char* pathAltarHead = "Guis/Play/AltarSoldierHead";
    static constexpr const char* GameConnectMsg = "Guis/Play/ConnectionPanel";
    static constexpr const char* DeathInterfaceUI = "Guis/Play/DeathInterface";
    static constexpr const char* AltarSoldierSelect = "Guis/Play/UIAltarSoldierSelect";
    static constexpr const char* UISoulsReplace = "Guis/Play/UISoulsReplace";
    static constexpr const char* PlayerMapGameObject_Red = "Guis/Play/PlayerIconRed";
    static constexpr const char* SoldierMapGameObject_Red = "Guis/Play/SoldierIconRed";
    static constexpr const char* PlayerMapGameObject_Green = "Guis/Play/PlayerIconGreen";
    static constexpr const char* SoldierMapGameObject_Green = "Guis/Play/SoldierIconGreen";
    static constexpr const char* NpcMinimapBaseIcon = "Guis/Play/BaseIcon";
    static constexpr const char* NpcMinimapTowerIcon = "Guis/Play/TowerIcon";
    static constexpr const char* NpcMinimapBarracksIcon = "Guis/Play/BarracksIcon";
    static constexpr const char* NpcMinimapCreepsIconSmall = "Guis/Play/CreepsIconSmall";
    static constexpr const char* NpcMinimapCreepsIconHuge = "Guis/Play/CreepsIconHuge";
    static constexpr const char* NpcMinimapShopIcon = "Guis/Play/ShopIcon";
    static constexpr const char* MapWarning = "Guis/Play/MapWarning";
    static constexpr const char* WarningRuin = "Guis/Play/RuinWarning";
    static constexpr const char* GameShop = "Guis/Play/Shop";
    static constexpr const char* AfterPackItemPath = "Guis/Play/Update";
    static constexpr const char* BuyPackItemPath = "Guis/Play/SelectPanel";
    static constexpr const char* SkillDestribe = "Guis/Play/SkillInfoPanel";
    static constexpr const char* ItemDestribe = "Guis/Play/ItemsInfoPanel";

    // Battle-end layouts.
    static constexpr const char* ScoreUI = "Guis/Over/ShowScore";
    static constexpr const char* GameOverBoxPath = "Guis/Over/morvelin";

    // Effects (a value ending in "/" is a folder to which an effect name is appended).
    static constexpr const char* RuneSlotAddFlash = "effect/ui_effect/slot_flash";
    static constexpr const char* RuneSlotEquipLight = "effect/ui_effect/slot_light";
    static constexpr const char* RuneCombineFlash = "effect/ui_effect/slot_combine";
    static constexpr const char* RuneDisappearFlash = "effect/ui_effect/slot_disappear";
    static constexpr const char* RuneFreshFlash = "effect/ui_effect/slot_refresh";
    // The trailing "/" belongs to the value: joining the name "fire" gives "effect/building/fire".
    // One side of the join has to be a std::string, because two const char* values cannot be added
    // with +.
    static constexpr const char* LoadGameBuildingEffectPath = "effect/building/";
    static constexpr const char* LoadGameSkillEffectPath = "effect/skill/";
    static constexpr const char* LoadGameOtherEffectPath = "effect/other/";
    // Nested inside LoadGameSkillEffectPath, so that folder with "buff/burn" and this one with
    // "burn" both give "effect/skill/buff/burn". If the skill folder moves, this literal has to
    // follow.
    static constexpr const char* LoadGameBuffEffectPath = "effect/skill/buff/";
    // A complete path, although its name follows the pattern of the folders above: it has no "/"
    // at the end, so nothing may be appended.
    static constexpr const char* LoadGameLoginEffectPath = "effect/ui_effect/play_burst";
    static constexpr const char* LoadGameShadow = "effect/shadow/shadow";
    // Lies in the folder of LoadGameOtherEffectPath but is already complete; joining the two would
    // repeat "effect/other/".
    static constexpr const char* FuryStartLongPressEffect = "effect/other/power_xuli";
    static constexpr const char* FurySkillBtnEffect = "effect/ui_effect/power_skill";
    static constexpr const char* FuryHeadInfoEffect = "effect/ui_effect/power_head";
    static constexpr const char* FuryFullFuryInfoEffect = "effect/ui_effect/anger_full";
    static constexpr const char* FuryGasExplosionEffect = "effect/other/baoqi";
    static constexpr const char* LockEffect = "effect/ui_effect/lock_effect";
    // This name and the next contain capitals, unlike the other effect paths. Keep the case
    // exactly as the asset has it, since a case-sensitive lookup would otherwise miss it.
    static constexpr const char* CdEndEffect = "effect/ui_effect/Remove_cooling_effect";
    static constexpr const char* PressBtnEffect = "effect/ui_effect/Cooldown_Click";
    static constexpr const char* HomeBaseBeAtkEffect = "effect/ui_effect/majorcity_hit";

    // Other assets (a value ending in "/" is a folder to which a name is appended).
    static constexpr const char* LoadProsPath = "LoadPros/LoadProcess";
    static constexpr const char* LoadMonsterModels = "Monsters/";
    static constexpr const char* LoadDailyBonusUI = "DailyBonus/DailyBonus";
    static constexpr const char* LoadDailyPrizeUI = "DailyBonus/Prize";
    static constexpr const char* LoadDailyOneBonusUI = "DailyBonus/Bonus";
    static constexpr const char* LoadDailyTaskUI = "DailyBonus/TaskItems";
    static constexpr const char* LoadInfiniteTaskUI = "DailyBonus/AchieveItems";
    // The two warning sounds below are complete paths under "Audio/" and must not be joined to
    // this folder.
    static constexpr const char* LoadGameSoundPath = "sound/";
    static constexpr const char* UIGuideRestPath = "Guide/UIGuideMask";
    static constexpr const char* AdVancedGuideRestPath = "Guide/UIGuideInfo";
    static constexpr const char* SkipNewsGuidePath = "Guide/xuanzhi";
    static constexpr const char* WarningBuildingVoice = "Audio/AudioKill/our_base_is_under_attack";
    static constexpr const char* WarningBuildingSound = "Audio/UIAudio/xiaoditutishii";
    static constexpr const char* GuideOverUi = "Guide/GuideCompeled";
    static constexpr const char* GameLogin = "Game/GameLogin";

    // The int bounds are widened to 64 bits for the comparison, so a large id is never cut down
    // into the range. 100001 and 109999 give true, 100000 and 110000 give false.
    static constexpr bool IfHeroBuyCfg(std::int64_t id) { return id >= HeroBuyCfgIDBegin && id <= HeroBuyCfgIDEnd; }
    // 120001 and 129999 give true, 120000 and 130000 give false. Zero and negative ids fail both
    // tests, so a caller that sorts goods with them also has to handle an id that is neither.
    static constexpr bool IfRuneBuyCfg(std::int64_t id) { return id >= RuneBuyCfgIDBegin && id <= RuneBuyCfgIDEnd; }
};

// The summed effect of the runes on a page, one record per effect id.
struct EffectInfo {
    // Starts at zero so that a new record can be added to at once. Fixed amounts and percentages
    // are kept apart: effects of 5 and 3 make val 8, and effects of 2.5 and 1.5 percent make per
    // 4.
    double val = 0;   // summed fixed value
    double per = 0;   // summed percentage
    // Has no link to the numbers: when val or per changes, the old text stays until it is built
    // again.
    std::string des;  // description text built from val and per
};

}  // namespace GameDefine
