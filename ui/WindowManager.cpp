#include "ui/WindowManager.h"

#include "hud/BattleInfoWindow.h"
#include "hud/DeathWindow.h"
#include "hud/EquipmentWindow.h"
#include "hud/EnemyWindow.h"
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
#include "tutorial/tips/AdvancedGuideWindow.h"
#include "ui/DaliyBonusWindow.h"
#include "ui/ExtraBonusWindow.h"
#include "ui/GameSettingWindow.h"
#include "ui/HomePageWindow.h"
#include "ui/LobbyWindow.h"
#include "ui/LoginWindow.h"
#include "ui/MessageWindow.h"
#include "ui/PresonInfoWindow.h"
#include "ui/SystemNoticeWindow.h"
#include "ui/UserInfoWindow.h"
#include "ui/VIPPrerogativeWindow.h"
#include "tutorial/guide/GamePlayGuideWindow.h"

VANTREL_DEFINE_ENUM_NAMES(EWindowType, VANTREL_EWINDOWTYPE_LIST)

namespace Vantrel::View {

// A set entered again without being left (the login scene reloaded from itself) must not
// subscribe a window's listeners twice.
void WindowManager::InitWindow(BaseWindow* w) {
    if (w->mInitialised) return;
    w->mInitialised = true;
    w->Init();
}

void WindowManager::RealseWindow(BaseWindow* w) {
    if (!w->mInitialised) return;
    w->mInitialised = false;
    w->Realse();
}

WindowManager::WindowManager() {
    // In the order of the window table; the windows of the lobby features, the battle HUD
    // and the tutorial join here, each at its own row, as they are built.
    Add(EWindowType::EWT_LoginWindow, std::make_unique<LoginWindow>());
    Add(EWindowType::EWT_UserWindow, std::make_unique<UserInfoWindow>());
    Add(EWindowType::EWT_LobbyWindow, std::make_unique<LobbyWindow>());
    Add(EWindowType::EWT_BattleWindow, std::make_unique<BattleWindow>());
    Add(EWindowType::EWT_RoomWindow, std::make_unique<RoomWindow>());
    Add(EWindowType::EWT_HeroWindow, std::make_unique<HeroWindow>());
    Add(EWindowType::EWT_BattleInfoWindow, std::make_unique<BattleInfoWindow>());
    Add(EWindowType::EWT_MarketWindow, std::make_unique<MarketWindow>());
    Add(EWindowType::EWT_MarketHeroListWindow, std::make_unique<MarketHeroListWindow>());
    Add(EWindowType::EWT_MarketHeroInfoWindow, std::make_unique<MarketHeroInfoWindow>());
    Add(EWindowType::EWT_MarketRuneListWindow, std::make_unique<MarketRuneListWindow>());
    Add(EWindowType::EWT_MarketRuneInfoWindow, std::make_unique<MarketRuneInfoWindow>());
    Add(EWindowType::EWT_SocialWindow, std::make_unique<SocialWindow>());
    Add(EWindowType::EWT_GamePlayWindow, std::make_unique<GamePlayWindow>());
    Add(EWindowType::EWT_InviteWindow, std::make_unique<InviteWindow>());
    Add(EWindowType::EWT_ChatTaskWindow, std::make_unique<ChatTaskWindow>());
    Add(EWindowType::EWT_ScoreWindow, std::make_unique<ScoreWindow>());
    Add(EWindowType::EWT_InviteAddRoomWindow, std::make_unique<InviteAddRoomWindow>());
    Add(EWindowType::EWT_RoomInviteWindow, std::make_unique<RoomInviteWindow>());
    Add(EWindowType::EWT_TeamMatchWindow, std::make_unique<TeamMatchWindow>());
    Add(EWindowType::EWT_TeamMatchInvitationWindow, std::make_unique<TeamMatchInvitationWindow>());
    Add(EWindowType::EWT_TeamMatchSearchingWindow, std::make_unique<TeamMatchSearchingWindow>());
    Add(EWindowType::EWT_MailWindow, std::make_unique<MailWindow>());
    Add(EWindowType::EWT_HomePageWindow, std::make_unique<HomePageWindow>());
    Add(EWindowType::EWT_PresonInfoWindow, std::make_unique<PresonInfoWindow>());
    Add(EWindowType::EWT_ServerMatchInvitationWindow, std::make_unique<ServerMatchInvitationWindow>());
    Add(EWindowType::EWT_SoleSoldierWindow, std::make_unique<SoleSoldierWindow>());
    Add(EWindowType::EWT_MessageWindow, std::make_unique<MessageWindow>());
    Add(EWindowType::EWT_MiniMapWindow, std::make_unique<MiniMapWindow>());
    Add(EWindowType::EWT_VIPPrerogativeWindow, std::make_unique<VIPPrerogativeWindow>());
    Add(EWindowType::EWT_RuneEquipWindow, std::make_unique<RuneEquipWindow>());
    Add(EWindowType::EWT_DaliyBonusWindow, std::make_unique<DaliyBonusWindow>());
    Add(EWindowType::EWT_EquipmentWindow, std::make_unique<EquipmentWindow>());
    Add(EWindowType::EWT_SystemNoticeWindow, std::make_unique<SystemNoticeWindow>());
    Add(EWindowType::EWT_TimeDownWindow, std::make_unique<TimeDownWindow>());
    Add(EWindowType::EWT_RuneCombineWindow, std::make_unique<RuneCombineWindow>());
    Add(EWindowType::EWT_HeroDatumWindow, std::make_unique<HeroDatumWindow>());
    Add(EWindowType::EWT_RuneRefreshWindow, std::make_unique<RuneRefreshWindow>());
    Add(EWindowType::EWT_GamePlayGuideWindow, std::make_unique<GamePlayGuideWindow>());
    Add(EWindowType::EMT_PurchaseSuccessWindow, std::make_unique<PurchaseSuccessWindow>());
    Add(EWindowType::EMT_GameSettingWindow, std::make_unique<GameSettingWindow>());
    Add(EWindowType::EMT_AdvancedGuideWindow, std::make_unique<AdvancedGuideWindow>());
    Add(EWindowType::EMT_ExtraBonusWindow, std::make_unique<ExtraBonusWindow>());
    Add(EWindowType::EMT_EnemyWindow, std::make_unique<EnemyWindow>());
    Add(EWindowType::EMT_HeroTimeLimitWindow, std::make_unique<HeroTimeLimitWindow>());
    Add(EWindowType::EMT_SkillWindow, std::make_unique<SkillWindow>());
    Add(EWindowType::EMT_SkillDescribleWindow, std::make_unique<SkillDescribleWindow>());
    Add(EWindowType::EMT_RuneBuyWindow, std::make_unique<RuneBuyWindow>());
    Add(EWindowType::EMT_DeathWindow, std::make_unique<DeathWindow>());
}

void WindowManager::Add(EWindowType type, std::unique_ptr<BaseWindow> window) {
    window->mWindowType = type;
    mWidowDic.Add(type, std::move(window));
}

void WindowManager::ChangeScenseToLogin(EScenesType front) {
    for (auto it = mWidowDic.begin(); it != mWidowDic.end(); ++it) {
        BaseWindow* w = it.value().get();
        if (front == EScenesType::EST_None && w->GetScenseType() == EScenesType::EST_None) {
            InitWindow(w);
            if (w->IsResident()) w->PreLoad();
        }
        if (w->GetScenseType() == EScenesType::EST_Login) {
            InitWindow(w);
            if (w->IsResident()) w->PreLoad();
        } else if (front == EScenesType::EST_Play && w->GetScenseType() == EScenesType::EST_Play) {
            w->Hide();
            RealseWindow(w);
            if (w->IsResident()) w->DelayDestory();
        }
    }
}

void WindowManager::ChangeScenseToPlay(EScenesType front) {
    for (auto it = mWidowDic.begin(); it != mWidowDic.end(); ++it) {
        BaseWindow* w = it.value().get();
        if (w->GetScenseType() == EScenesType::EST_Play) {
            InitWindow(w);
            if (w->IsResident()) w->PreLoad();
        } else if (front == EScenesType::EST_Login && w->GetScenseType() == EScenesType::EST_Login) {
            w->Hide();
            RealseWindow(w);
            if (w->IsResident()) w->DelayDestory();
        }
    }
}

void WindowManager::Update(float deltaTime) {
    for (auto it = mWidowDic.begin(); it != mWidowDic.end(); ++it) {
        BaseWindow* w = it.value().get();
        if (!w->IsVisible()) continue;
        w->RedrawDirty();
        w->Update(deltaTime);
    }
}

BaseWindow* WindowManager::GetWindow(EWindowType type) {
    auto* w = mWidowDic.Find(type);
    return w ? w->get() : nullptr;
}

}  // namespace Vantrel::View
