#pragma once
// The warning that a building has just hit the local hero: a ring of the building's attack
// range at its foot for a few seconds, with a warning sound; the same building is not
// marked again until its warning ends, half a minute later.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CTools.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Vantrel::GameEntity {
class Ientity;
}

namespace Vantrel::GuideDate {

// One marked building.
class BuildingAtkWarning {
public:
    static constexpr const char* AudioPath = "/Audio/UIAudio/JTsj";
    static constexpr const char* RingName = "guangquan_jianta";

    // Listens for the building's death until the warning ends.
    explicit BuildingAtkWarning(const std::shared_ptr<GameEntity::Ientity>& building);
    ~BuildingAtkWarning();
    BuildingAtkWarning(const BuildingAtkWarning&) = delete;
    BuildingAtkWarning& operator=(const BuildingAtkWarning&) = delete;

    // Shows the ring and plays the sound; the warning runs from now.
    void Start();
    // Hides the ring after showTime; true once totalTime has passed.
    bool Tick(CTools::TimePoint now);
    // Destroys the ring, forgets the building and stops listening.
    void Clear();
    void OnBuildingDes(std::shared_ptr<GameEntity::Ientity> building);

    std::weak_ptr<GameEntity::Ientity> target;
    engine::Ref<engine::GameObject> objEffect;
    bool isInWarning = false;
    CTools::TimePoint startTime{};
    float showTime = 6;
    float totalTime = 30;

private:
    bool listening_ = false;
};

class BuildingAtkWarningManager : public Vantrel::Singleton<BuildingAtkWarningManager> {
public:
    // From its creation the manager follows every hit notice.
    BuildingAtkWarningManager();

    // Every fifth frame of the local hero: rings are hidden and warnings end on time.
    void OnUpdate();
    // A hit notice: a building that hit the living local hero is marked, once at a time.
    void OnBeAtk(std::uint64_t attacker, std::uint32_t effect, std::uint64_t target);
    // The warning leaves the manager (it is deleted at the next tick, outside its handler).
    void RemoveWarning(BuildingAtkWarning* warning);
    bool IsMarked(const GameEntity::Ientity* building) const;

    struct Entry {
        std::unique_ptr<BuildingAtkWarning> warning;
        std::weak_ptr<GameEntity::Ientity> building;
    };
    std::vector<Entry> objDic;

private:
    std::vector<std::unique_ptr<BuildingAtkWarning>> removed_;
};

}  // namespace Vantrel::GuideDate
