#pragma once
// The small score board inside the player's battle HUD layout: name, level, kills, deaths and
// head of every hero, three rows per camp (camp A from row 0, camp B from row 3). The
// protocol handlers feed it directly; its body "temp" stays hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/Ientity.h"
#include "engine/Component.h"
#include "engine/Object.h"

class ButtonOnPress;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class UIGameBattleInfo : public engine::Behaviour {
    ENGINE_COMPONENT(UIGameBattleInfo)
public:
    struct BattleInfo {
        std::string PlayerName;
        int PlayerLevel = 0;
        int PlayerKills = 0;
        int PlayerDeath = 0;
        Vantrel::GameEntity::EntityCampType PlayerCamp = Vantrel::GameEntity::EntityCampType::CampTypeNull;
        std::uint64_t PlayerIcon = 0;  // the hero's entity id
    };
    struct UIBattleInfo {
        explicit UIBattleInfo(engine::Transform* row);
        engine::Ref<engine::ui::Label> PlayerNameLabel, PlayerLevelLabel, PlayerKillsLabel, PlayerDeathLabel;
        engine::Ref<engine::ui::Sprite> PlayerIcon;
    };

    static inline engine::Ref<UIGameBattleInfo> Instance;

    UIGameBattleInfo() = default;
    // A copy (a new HUD from the layout) starts empty.
    UIGameBattleInfo(const UIGameBattleInfo& o) : engine::Behaviour(o) {}

    void Awake() override;
    void OnEnable() override;

    void SetInfoInit(std::uint64_t icon, const std::string& name, int level, int kills, int death,
                     Vantrel::GameEntity::EntityCampType camp);
    void SetKillInfo(std::uint64_t SGUID, int kill);
    void SetLevelInfo(std::uint64_t SGUID, int level);
    void SetDeadInfo(std::uint64_t SGUID, int dead);

    std::vector<BattleInfo> AllBlueTeam, AllRedTeam;
    std::vector<UIBattleInfo> BattleInfoList;
    engine::Ref<engine::GameObject> ObjTran;
    engine::Ref<ButtonOnPress> BtnOnPress;
    int indexRed = 3;

private:
    // Sets one field of the hero `id` (when listed) and redraws every known hero's row.
    template <typename Set>
    void Change(std::uint64_t id, Set set);
    void Redraw(std::size_t row, const BattleInfo& e);
};
