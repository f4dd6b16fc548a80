#pragma once
// Active buffs of every entity, by the server's buff instance id, in insertion order. A
// buff leaves only through RemoveBuff: its time running out changes nothing but the count
// shown (it may go below 0). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Dictionary.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::Skill {

class Buff {
public:
    std::uint32_t buffID = 0;      // instance id
    std::uint32_t buffTypeID = 0;  // row of the buff table
    float buffTime = 0;            // remaining seconds
    std::shared_ptr<Vantrel::GameEntity::Ientity> entity;

    // The row's icon name, or empty without a row.
    std::string getSpriteName() const;
    // The row's total time, or 1000000 without a row.
    float getTotalTime() const;
};

class BuffManager {
public:
    // Exists before the first frame.
    static BuffManager& Instance() {
        static BuffManager* instance = new BuffManager();
        return *instance;
    }
    // The buff type of silence.
    static inline int chenmoID = 1017;

    // Filled by the battle HUD; empty, buffs change with no row to show them.
    // A buff came or went: the buff row lists the local hero's buffs again.
    static inline std::function<void()> refreshBuffRow;
    // A frame passed: the buff row shows the times left.
    static inline std::function<void()> updateBuffRow;

    Dictionary<std::uint32_t, std::shared_ptr<Buff>> buffDict;

    // The registered buff of `instID` (unchanged), a new one, or none without an entity.
    std::shared_ptr<Buff> AddBuff(std::uint32_t instID, std::uint32_t typeID, float remainTime,
                                  const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);
    void RemoveBuff(std::uint32_t instID);
    // Log-out: every buff goes with the battle it came from, without touching its entity.
    void Clear() { buffDict.Clear(); }
    // Per-frame step: every buff's remaining time falls by the frame time.
    void Update();
    bool IsHaveBuff(std::uint32_t instID) const { return buffDict.ContainsKey(instID); }
    // Whether the entity of that id carries a buff that stops it (buff kinds 16 and 22).
    bool isHaveStopBuff(std::uint64_t entityGuid) const;
    // Whether the local hero (as a player, not a spectator) carries a buff of that type.
    bool isSelfHaveBuffType(int typeId) const;

private:
    BuffManager() = default;
};

}  // namespace Vantrel::Skill
