#pragma once
// The critical-hit numbers of the battle HUD: five pre-made numbers that pop up over a hit
// unit as the damage followed by "!", stay briefly and fade; a hit that finds all five
// showing is dropped.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class TweenAlpha;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Ientity;
}

class CrticalStrikeManager;

class CrticalStrike : public engine::Behaviour {
    ENGINE_COMPONENT(CrticalStrike)
public:
    CrticalStrike() = default;
    CrticalStrike(const CrticalStrike&) : engine::Behaviour() {}

    void Awake() override;

    void Init(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);
    // Placed once over the unit's model; it does not follow the unit afterwards.
    void UpdatePosition(engine::Transform* targetTran);
    void SetShowDighit(int count);
    void FinishMove();

    std::weak_ptr<Vantrel::GameEntity::Ientity> CrticalOwner;
    // The manager of the pool and this number's place in it.
    engine::Ref<CrticalStrikeManager> manager;
    std::size_t place = 0;
    engine::Ref<engine::ui::Label> DigitNum;
    engine::Ref<engine::ui::TweenAlpha> itwee;
    bool isAni = false;

private:
    bool hooked_ = false;
};

class CrticalStrikeManager : public engine::Behaviour {
    ENGINE_COMPONENT(CrticalStrikeManager)
public:
    static constexpr const char* res = "Guis/CrticalStrike";

    CrticalStrikeManager() = default;
    CrticalStrikeManager(const CrticalStrikeManager& o) : engine::Behaviour(o), index(o.index) {}

    static inline engine::Ref<CrticalStrikeManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows |count| over the unit; 0 shows nothing.
    void CreateCrticalStrike(int count, const std::shared_ptr<Vantrel::GameEntity::Ientity>& tran);
    // How many numbers are on screen.
    int showing() const;

    int index = 5;
    std::vector<engine::Ref<CrticalStrike>> CrticalStrikeList;

    // A number of the pool is free again.
    void Freed(std::size_t place) {
        if (place < firstFree_) firstFree_ = place;
    }

private:
    // No number before this place is free: numbers end in the order they started, so the
    // first free one in list order is found at once however many are showing.
    std::size_t firstFree_ = 0;
};
