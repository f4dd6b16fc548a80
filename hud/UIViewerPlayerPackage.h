#pragma once
// The selected hero's items: icon, count and running cool-down per bag slot. Every hero's
// slots are kept as they are reported, so a new selection shows at once. Holding a slot for
// half a second shows the item's description.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class CdCountDown;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace Vantrel::GameEntity {
class Iplayer;
}

class UIViewerPlayerPackage : public engine::Behaviour {
    ENGINE_COMPONENT(UIViewerPlayerPackage)
public:
    using Hero = std::shared_ptr<Vantrel::GameEntity::Iplayer>;
    static constexpr float timeLimit = 0.5f;

    struct PlayerPackageDate {
        PlayerPackageDate(int seat, int id, int num, float totalTime, float lastTime) {
            ChangeDate(seat, id, num, totalTime, lastTime);
        }
        void ChangeDate(int seat, int id, int num, float totalTime, float lastTime);
        void Update(float deltaTime);
        std::vector<std::pair<int, int>> SeatId, SeatNum;
        std::vector<std::pair<int, float>> SeatTime, EndTime;
    };
    struct PlayerPackageInfo {
        explicit PlayerPackageInfo(engine::Transform* node);
        void ShowPlayerPackageInfo(int id, int num, float totalTime, float lastTime);
        void Reset();
        int itemId = 0;
        engine::Ref<engine::ui::Sprite> PackageIcon, PackageSelect;
        engine::Ref<engine::ui::Label> PackageNum;
        engine::Ref<CdCountDown> cdDown;
    };

    static inline engine::Ref<UIViewerPlayerPackage> Instance;

    UIViewerPlayerPackage() = default;
    UIViewerPlayerPackage(const UIViewerPlayerPackage& o) : engine::Behaviour(o) {}

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetPlayerage(Hero hero);
    void InfoPlayerPackage(const Hero& hero, int seat = 0);
    void ResetAllSlot();
    void OnPress(int index, bool isPress);

    std::vector<PlayerPackageInfo> PlayerPackage;
    // By the hero's account id: the notices may carry different records of one hero.
    std::unordered_map<std::uint64_t, PlayerPackageDate> PackageDate;
    float startTime = 0;
    int itemId = -1;

private:
    bool built_ = false;
};
