#pragma once
// Creates the life plates of battle units from the plate layouts under "Guis/Play/", one
// layout per unit kind and side, taken from the instance pool.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class XueTiaoUI;
namespace Vantrel::GameEntity {
class Ientity;
}

class XueTiaoManager : public engine::Behaviour {
    ENGINE_COMPONENT(XueTiaoManager)
public:
    static constexpr const char* pathPlayerXuetiao = "HeroLifePlate{0}";
    static constexpr const char* pathBuildingXuetiao = "TowerLifePlate{0}";
    static constexpr const char* pathSummonedXuetiao = "Summoned{0}";
    static constexpr const char* pathSoldierXuetiao = "SoldierLifePlate{0}";
    static constexpr const char* pathMonster = "CreepsLifePlate";
    static inline const std::string xueTiaoName = "XueTiao_";

    // The first manager enabled; a destroyed one counts as none.
    static XueTiaoManager* Instance() { return instance_.get(); }

    void OnEnable() override;
    void OnDisable() override;

    // The plate of `entity`, or none when its layout is missing.
    XueTiaoUI* CreateXueTiao(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity);
    // The layout path of the plate `entity` wears; the paths are built once and kept.
    const std::string& GetXueTiaoPrefabPath(const Vantrel::GameEntity::Ientity& entity) const;
    XueTiaoUI* LoadXueTiaoPrefab(const std::shared_ptr<Vantrel::GameEntity::Ientity>& entity, const std::string& path);

private:
    static inline engine::Ref<XueTiaoManager> instance_;
    std::string plateName_;  // the name a new plate is given, built in place
};
