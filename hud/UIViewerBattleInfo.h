#pragma once
// The spectator's battle panel: one line per hero. Only what the protocol handlers call:
// the lines are kept for the panel to draw.
#include <cstdint>
#include <string>

#include "battle/Ientity.h"
#include "core/Dictionary.h"
#include "engine/Component.h"
#include "engine/Object.h"

class UIViewerBattleInfo : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewerBattleInfo)
public:
    struct Line {
        std::string name;
        int level = 0;
        int kills = 0;
        int death = 0;
        int cp = 0;
        int farm = 0;
        Vantrel::GameEntity::EntityCampType camp = Vantrel::GameEntity::EntityCampType::CampTypeNull;
        int campID = 0;
    };

    static inline engine::Ref<UIViewerBattleInfo> Instance;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    void SetInfoInit(std::uint64_t icon, const std::string& name, int level, int kills, int death,
                     Vantrel::GameEntity::EntityCampType camp, int campID) {
        Line& l = lines[icon];
        l.name = name;
        l.level = level;
        l.kills = kills;
        l.death = death;
        l.camp = camp;
        l.campID = campID;
    }
    void SetKillInfo(std::uint64_t sguid, int kill) {
        if (Line* l = lines.Find(sguid)) l->kills = kill;
    }
    void SetLevelInfo(std::uint64_t sguid, int level) {
        if (Line* l = lines.Find(sguid)) l->level = level;
    }
    void SetCpInfo(std::uint64_t sguid, int cp) {
        if (Line* l = lines.Find(sguid)) l->cp = cp;
    }
    void SetFarmInfo(std::uint64_t sguid, int farm) {
        if (Line* l = lines.Find(sguid)) l->farm = farm;
    }

    Vantrel::Dictionary<std::uint64_t, Line> lines;
};
