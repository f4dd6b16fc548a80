#pragma once
// The minimap: one icon per hero, soldier, monster and building, coloured by camp for heroes
// and soldiers, turned so that the local side is at the bottom and refreshed once a second;
// and the warnings, spoken and heard, when the local side's buildings are attacked.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/BaseWindow.h"

namespace engine {
class Transform;
}
namespace Vantrel::GameEntity {
class Ientity;
}
class UIMiniMapElement;
class UIMiniMapInterfaceWarning;

namespace Vantrel::View {

class MiniMapWindow : public BaseWindow {
public:
    static constexpr float mWarningVoice = 20;
    static constexpr float mWarningSound = 10;

    MiniMapWindow();

    void Init() override;
    void Realse() override;
    void InitWidget() override;
    void RealseWidget() override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnEnable() override { mInited = false; }
    void OnDisable() override {}
    // Tells the icons, once, of the marks added or removed since the last time.
    void Update(float deltaTime) override;

    void InitGameMap();
    void OnAddMapEvent(std::shared_ptr<GameEntity::Ientity> entity);
    void OnRemoveMapEvent(std::uint64_t id);
    void OnUpdateMapEvent();
    void OnWarningEvent(std::uint64_t attacker, std::uint32_t hitId, std::uint64_t target);
    void OnRemoveWarning(std::uint64_t id);

    // The icon layout of a unit, or none when it has no icon.
    static const char* IconPath(const GameEntity::Ientity& entity);
    // The place on the map ground of a world position, held inside the map picture.
    static engine::Vector3 MapPoint(engine::Vector3 world) {
        float x = world.x, y = world.z;
        if (hasBounds_) {
            x = std::clamp(x, boundsMin_.x, boundsMax_.x);
            y = std::clamp(y, boundsMin_.y, boundsMax_.y);
        }
        // A position that is not a number has no place on the map: the corner.
        if (std::isnan(x)) x = boundsMin_.x;
        if (std::isnan(y)) y = boundsMin_.y;
        return {x, y, 0};
    }

    engine::Ref<engine::Transform> mMapPanel;
    engine::Ref<engine::Transform> mMapGround;
    Dictionary<std::uint64_t, engine::Ref<UIMiniMapElement>> mMapElementDic;
    Dictionary<std::uint64_t, engine::Ref<UIMiniMapInterfaceWarning>> mMapWarningDic;
    bool mInited = false;
    // The building-warning sequence; it belongs to the client's run, not to one battle.
    float mTimeBuildingWarning = 0;
    bool mIsFirstAttack = true, hasPlayWaringVoice = false, hasPlayWarningSound = false, mIsFirstWarning = false;

private:
    bool AddMapElement(const std::shared_ptr<GameEntity::Ientity>& entity);
    void RemoveElement(std::uint64_t id, bool notify);
    void ReleaseAll();
    void ReportIcons();
    // eGameEvent_ChangeMapState, when marks were added or removed since it was last sent.
    void SendMapState();
    void PlayWarning(const char* path, const char* what);

    // The map picture's rectangle in map-ground units (icons are held inside it).
    static inline bool hasBounds_ = false;
    static inline engine::Vector2 boundsMin_, boundsMax_;
    std::size_t reportedIcons_ = static_cast<std::size_t>(-1);
    // What the last refresh found, in walk order: the unit at that place of the walk and
    // the entry of mMapElementDic that held its icon (none: it had none). An entry moves or
    // is reused only when icons are added or removed, so a hint holds while iconsVersion_
    // stands where it stood when the hint was written.
    struct IconHint {
        std::uint64_t id = 0;
        std::uint64_t version = ~std::uint64_t{0};
        engine::Ref<UIMiniMapElement>* icon = nullptr;
    };
    std::vector<IconHint> iconHints_;
    std::uint64_t iconsVersion_ = 0;
    // Every change of mMapElementDic goes through here.
    void IconsChanged() { ++iconsVersion_; }
    // Marks were added or removed and the icons were not told yet. Every icon answers the
    // event by moving to its unit, so it goes out once for a whole set-up, refresh or frame
    // of changes, not once per mark: units appearing by the thousand stay a linear cost.
    bool mapStateChanged_ = false;
};

}  // namespace Vantrel::View
