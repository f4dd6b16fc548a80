#pragma once
// The spectator's score board: one row per hero of both camps (head, name, level, kills,
// deaths, CP, farm), row r for the hero of camp id r + 1. Fed directly by the protocol
// handlers; the board slides between two places by its own arrow and the game record's.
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
class TweenPosition;
}  // namespace engine::ui

class UIViewerBattleInfo : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewerBattleInfo)
public:
    struct BattleInfo {
        std::string PlayerName;
        int PlayerLevel = 0;
        int PlayerKills = 0;
        int PlayerDeath = 0;
        int PlayerCP = 0;
        int PlayerFarm = 0;
        Vantrel::GameEntity::EntityCampType PlayerCamp = Vantrel::GameEntity::EntityCampType::CampTypeA;
        std::uint64_t PlayerIcon = 0;  // the hero's entity id
        int CampID = 0;                // 1 to 6; also numbers the hero's row
    };
    struct UIBattleInfo {
        explicit UIBattleInfo(engine::Transform* row);
        engine::Ref<engine::ui::Label> PlayerNameLabel, PlayerLevelLabel, PlayerKillsLabel, PlayerDeathLabel, PlayerCp,
            PlayerFarm;
        engine::Ref<engine::ui::Sprite> PlayerIcon;
    };

    static inline engine::Ref<UIViewerBattleInfo> Instance;
    // Where the two arrows slide the board (local positions).
    static constexpr float kBoardX = -41;

    UIViewerBattleInfo() = default;
    UIViewerBattleInfo(const UIViewerBattleInfo& o) : engine::Behaviour(o) {}

    void Awake() override;
    void OnEnable() override;

    void SetInfoInit(std::uint64_t icon, const std::string& name, int level, int kills, int death,
                     Vantrel::GameEntity::EntityCampType camp, int campID);
    void SetKillInfo(std::uint64_t SGUID, int kill);
    void SetLevelInfo(std::uint64_t SGUID, int level);
    void SetCpInfo(std::uint64_t SGUID, int cp);
    void SetFarmInfo(std::uint64_t SGUID, int farm);
    void SetDeadInfo(std::uint64_t SGUID, int dead);
    // Kills of the odd camp ids (i = 0) or the even ones (any other i).
    int BlueAllKillsEnemy(int i) const;

    // The board's arrow: the board slides up and its body shows.
    void OnPress(int index, bool pressed);
    // The game record's arrow: the board slides back down in three steps.
    void SlideDown();

    std::vector<BattleInfo> AllBlueTeam;
    std::vector<UIBattleInfo> BattleInfoList;
    engine::Ref<engine::GameObject> ObjTran;
    engine::Ref<ButtonOnPress> BtnOnPress;
    engine::Ref<engine::ui::TweenPosition> uit;

private:
    template <typename Set>
    void Change(std::uint64_t id, Set set, const char* what);
    void Redraw(const BattleInfo& h);
    void SlideStep(int step);
    int slideToken_ = 0;
};

// The spectator's game record: each camp's total kills, the match clock and both bases' health.
class UIViewerGameRecord : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewerGameRecord)
public:
    static inline engine::Ref<UIViewerGameRecord> Instance;

    UIViewerGameRecord() = default;
    UIViewerGameRecord(const UIViewerGameRecord& o) : engine::Behaviour(o) {}

    void Awake() override;
    void Update() override;

    // "Spirit" (camp A) gets `bule`, "Undeath" (camp B) `red`.
    void SetShowAllKills(const std::string& red, const std::string& bule);
    void OnButtonPress(int index, bool pressed);

    engine::Ref<engine::ui::Label> AllRedKills, AllBuleKills, TimeLabel;
    engine::Ref<engine::ui::Sprite> greenHp, redHp;
    engine::Ref<ButtonOnPress> BtnOnPress;
    float deltaTime = 0;
};
