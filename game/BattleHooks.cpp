// The battle world calls its HUD and its tutorial tips only through the hooks it owns; this
// fills them with the panels of the HUD and the tutorial's managers.
#include <cstdint>
#include <memory>

#include "battle/BuffManager.h"
#include "battle/Entity.h"
#include "battle/Ientity.h"
#include "battle/Iselfplayer.h"
#include "battle/SceneSoundManager.h"
#include "battle/VirtualStickUI.h"
#include "core/GameConstDefine.h"
#include "core/VantrelUI.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/GameComponents.h"
#include "hud/ProgressBarInterface.h"
#include "hud/UIAltarSelect.h"
#include "hud/UIBuffOrlinInterface.h"
#include "hud/UIShop.h"
#include "hud/UIViewerPersonInfo.h"
#include "hud/XueTiaoManager.h"
#include "hud/XueTiaoUI.h"
#include "tutorial/guide/UIGuideCtrl.h"
#include "tutorial/tips/BuildingAtkWarningManager.h"
#include "tutorial/tips/IGuideMidMatchTip.h"

namespace Vantrel {

// Each hook looks its panel or manager up at the moment it is called and keeps no pointer to it.
// The hooks can therefore be set before any HUD exists, and they follow a panel that is destroyed
// and made again.
void ConnectBattleHooks() {
    using GameEntity::Ientity;
    using GameEntity::Iselfplayer;

    // Yields null while there is no manager, so the caller has to cope with an entity that has no
    // plate.
    Ientity::createXueTiao = [](const std::shared_ptr<Ientity>& entity) -> LifePlate* {
        XueTiaoManager* manager = XueTiaoManager::Instance();
        return manager ? manager->CreateXueTiao(entity) : nullptr;
    };
    Ientity::shopOpen = [] { return static_cast<bool>(UIShop::Instance); };
    Ientity::showShop = [](std::int32_t shopId) {
        if (UIShop* shop = UIShop::Instance.get()) {
            // The shop gets its id before its first page is selected. With no shop present the
            // call does nothing.
            shop->InitShop(shopId);
            shop->OnPageSelect(UIShop::ShopPage::ShopPage1);
        }
    };

    Entity::openAltarPanel = [](const std::shared_ptr<Ientity>& altar) {
        // A panel that is already open keeps the altar it was opened for; a second altar's request
        // is dropped.
        if (UIAltarSelect::Instance) return;
        if (VantrelUI* root = VantrelUI::Instance.get()) root->OnOpenUI(GameDefine::GameConstDefine::AltarSoldierSelect);
        // Instance is read again because opening the layout is what can set it. If no panel came
        // up, the altar is not passed on.
        if (UIAltarSelect* panel = UIAltarSelect::Instance.get()) panel->OnTriggerAltar(altar);
    };
    Entity::closeAltarPanel = [](const std::shared_ptr<Ientity>& altar) {
        UIAltarSelect* panel = UIAltarSelect::Instance.get();
        // Only the altar the panel was opened for may close it. TrAltar is a weak reference, so
        // once that altar is gone it locks to null and matches no live altar.
        if (panel && altar == panel->TrAltar.lock()) engine::Destroy(panel->gameObject());
    };

    Skill::BuffManager::refreshBuffRow = [] {
        if (UIBuffOrlinInterface* row = UIBuffOrlinInterface::Instance.get()) row->RefreshUIItem();
    };
    Skill::BuffManager::updateBuffRow = [] {
        if (UIBuffOrlinInterface* row = UIBuffOrlinInterface::Instance.get()) row->UpdateUIItem();
    };

    Iselfplayer::startCastBar = [](float seconds) { ProgressBarInterface::startProgressBar(seconds); };
    Iselfplayer::startReturnBar = [] {
        ProgressBarInterface::startProgressBar(ProgressBarInterface::BarType::BarSkill, 0);
    };
    Iselfplayer::hideCastBar = [] { ProgressBarInterface::hideProgressBar(); };
    Iselfplayer::tutorialTick = [] {
        GuideDate::BuildingAtkWarningManager::Instance().OnUpdate();
        GuideDate::IGuideMidMatchTip::Instance().OnUpdate();
    };

    // Null when the spectator panel does not exist, and also when it has no player set.
    SceneSoundManager::spectatedHero = []() -> std::shared_ptr<GameEntity::Iplayer> {
        UIViewerPersonInfo* panel = UIViewerPersonInfo::Instance.get();
        return panel ? panel->SetCurrClickPlayer : nullptr;
    };

    VirtualStickUI::registerGuideButton = [](engine::GameObject* button) {
        Ctrl::UIGuideCtrl::Instance().AddUiGuideEventBtn(button);
    };
}

}  // namespace Vantrel
