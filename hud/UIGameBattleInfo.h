#pragma once
// The player's battle information panel: one line per hero of camps A and B. Only what the
// protocol handlers call: the lines are kept for the panel to draw.
#include <cstdint>
#include <string>

#include "battle/Ientity.h"
#include "core/Dictionary.h"
#include "engine/Component.h"
#include "engine/Object.h"

class UIGameBattleInfo : public engine::Behaviour {
    ENGINE_COMPONENT(UIGameBattleInfo)
public:
    struct Line {
        std::string name;
        int level = 0;
        int kills = 0;
        int death = 0;
        Vantrel::GameEntity::EntityCampType camp = Vantrel::GameEntity::EntityCampType::CampTypeNull;
    };

    static inline engine::Ref<UIGameBattleInfo> Instance;

    void OnEnable() override { Instance = this; }
    void OnDisable() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    // Adds a line for a hero of camp A or B not yet listed, and updates its level.
    void SetInfoInit(std::uint64_t icon, const std::string& name, int level, int kills, int death,
                     Vantrel::GameEntity::EntityCampType camp) {
        using C = Vantrel::GameEntity::EntityCampType;
        if (camp != C::CampTypeA && camp != C::CampTypeB) return;
        if (!lines.ContainsKey(icon)) lines.Add(icon, Line{name, level, kills, death, camp});
        lines[icon].level = level;
    }
    void SetKillInfo(std::uint64_t sguid, int kill) {
        if (Line* l = lines.Find(sguid)) l->kills = kill;
    }
    void SetLevelInfo(std::uint64_t sguid, int level) {
        if (Line* l = lines.Find(sguid)) l->level = level;
    }

    Vantrel::Dictionary<std::uint64_t, Line> lines;
};
