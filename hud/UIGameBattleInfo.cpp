/*
 * Keeps one list of hero records per camp and copies them into a shared list of row widgets.
 * SetInfoInit adds a hero, and the other setters change a single field through Change, which then
 * redraws all listed heroes. A record is tied to its widgets only by its position in the list, so
 * the order in which heroes are added decides their rows. Awake has to collect the rows first,
 * because a redraw without a matching row is dropped.
 */
#include "hud/UIGameBattleInfo.h"

#include "battle/EntityManager.h"
#include "config/ConfigReader.h"
#include "config/HeroTables.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "hud/HudText.h"
#include "hud/HudWidgets.h"
#include "ui/ButtonOnPress.h"

namespace {
using Vantrel::Hud::ComponentAt;
using Vantrel::Hud::SetInt;
}  // namespace

UIGameBattleInfo::UIBattleInfo::UIBattleInfo(engine::Transform* row) {
    PlayerNameLabel = ComponentAt<engine::ui::Label>(row, "Name/Label");
    PlayerLevelLabel = ComponentAt<engine::ui::Label>(row, "Level");
    PlayerKillsLabel = ComponentAt<engine::ui::Label>(row, "Kill");
    PlayerDeathLabel = ComponentAt<engine::ui::Label>(row, "Death");
    PlayerIcon = ComponentAt<engine::ui::Sprite>(row, "HeadPhoto/Head");
    for (auto* l : {PlayerNameLabel.get(), PlayerLevelLabel.get(), PlayerKillsLabel.get(), PlayerDeathLabel.get()})
        if (l) l->setText("");
    if (PlayerIcon) PlayerIcon->setSpriteName("");
}

void UIGameBattleInfo::Awake() {
    Instance = this;
    engine::Transform* temp = transform()->Find("temp");
    ObjTran = temp ? temp->gameObject() : nullptr;
    engine::Transform* blue = transform()->Find("temp/Team/BlueTeam");
    engine::Transform* red = transform()->Find("temp/Team/RedTeam");
    BtnOnPress = ComponentAt<ButtonOnPress>(transform(), "BottomBar/Arrow");
    // Blue rows are appended before red ones. Red records are drawn from index 3, so the blue node
    // needs exactly three children for the first red hero to land on the first red row.
    for (engine::Transform* team : {blue, red}) {
        const int n = team ? team->childCount() : 0;
        for (int i = 1; i <= n; ++i) BattleInfoList.emplace_back(team->Find("Player" + std::to_string(i)));
    }
    if (temp) temp->gameObject()->SetActive(false);
}

void UIGameBattleInfo::OnEnable() {
    if (ButtonOnPress* arrow = BtnOnPress.get())
        if (auto* box = arrow->gameObject()->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
}

void UIGameBattleInfo::SetInfoInit(std::uint64_t icon, const std::string& name, int level, int kills, int death,
                                   Vantrel::GameEntity::EntityCampType camp) {
    using C = Vantrel::GameEntity::EntityCampType;
    // A repeated id adds nothing, and the stored name, kills and deaths stay. The level is still
    // updated below: a second call with level 7 and 2 kills changes only the level.
    auto add = [&](std::vector<BattleInfo>& team) {
        for (const BattleInfo& e : team)
            if (e.PlayerIcon == icon) return;
        team.push_back(BattleInfo{name, level, kills, death, camp, icon});
    };
    if (camp == C::CampTypeB) add(AllRedTeam);
    else if (camp == C::CampTypeA) add(AllBlueTeam);
    // The new record already holds this level; the call is what gets the rows drawn.
    SetLevelInfo(icon, level);
}

template <typename Set>
void UIGameBattleInfo::Change(std::uint64_t id, Set set) {
    for (std::size_t p = 0; p < AllBlueTeam.size(); ++p) {
        if (AllBlueTeam[p].PlayerIcon == id) set(AllBlueTeam[p]);
        Redraw(p, AllBlueTeam[p]);
    }
    // Restarted on each pass, so the second red hero is always drawn in row 4.
    indexRed = 3;
    for (BattleInfo& e : AllRedTeam) {
        if (e.PlayerIcon == id) set(e);
        Redraw(static_cast<std::size_t>(indexRed), e);
        ++indexRed;
    }
}

void UIGameBattleInfo::SetKillInfo(std::uint64_t SGUID, int kill) {
    Change(SGUID, [kill](BattleInfo& e) { e.PlayerKills = kill; });
}

void UIGameBattleInfo::SetLevelInfo(std::uint64_t SGUID, int level) {
    Change(SGUID, [level](BattleInfo& e) { e.PlayerLevel = level; });
}

void UIGameBattleInfo::SetDeadInfo(std::uint64_t SGUID, int dead) {
    Change(SGUID, [dead](BattleInfo& e) { e.PlayerDeath = dead; });
}

void UIGameBattleInfo::Redraw(std::size_t row, const BattleInfo& e) {
    if (row >= BattleInfoList.size()) return;
    UIBattleInfo& ui = BattleInfoList[row];
    SetInt(ui.PlayerLevelLabel.get(), e.PlayerLevel);
    Vantrel::Hud::SetLabel(ui.PlayerNameLabel.get(), e.PlayerName);
    auto entity = Vantrel::GameEntity::EntityManager::Find(e.PlayerIcon);
    // Name and level need no entity, but deaths, kills and head wait until it can be found. Since
    // any change redraws all heroes, the next one fills in a row that was left incomplete here.
    if (!entity) return;
    SetInt(ui.PlayerDeathLabel.get(), e.PlayerDeath);
    SetInt(ui.PlayerKillsLabel.get(), e.PlayerKills);
    // The head number itself is the sprite name. A type without a table entry keeps the icon it
    // had.
    if (const HeroSelectConfigInfo* head = ConfigReader::HeroSelectXmlInfoDict().Find(static_cast<std::int32_t>(entity->ObjTypeID)))
        if (ui.PlayerIcon) ui.PlayerIcon->setSpriteName(std::to_string(head->HeroSelectHead));
}
