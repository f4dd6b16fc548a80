#pragma once
// Applies a per-screen-size scale and local position to a HUD node; with a joystick on the
// same object its knob radius follows the scale when the node starts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class VirtualStickUI;

namespace Vantrel::View {

class AdjustUI : public engine::Behaviour {
    ENGINE_COMPONENT(AdjustUI)
public:
    struct ResolutionInfo {
        std::string resolution;  // "1280x720"
        float scale = 1;
        engine::Vector3 pos;
    };

    AdjustUI() = default;
    AdjustUI(const AdjustUI& o)
        : engine::Behaviour(o), defaultScale(o.defaultScale), defaultPos(o.defaultPos), resolutionMap(o.resolutionMap) {}

    engine::Vector3 defaultScale = engine::Vector3::one();
    engine::Vector3 defaultPos;
    std::vector<ResolutionInfo> resolutionMap;
    engine::Ref<VirtualStickUI> mVirtualStickUI;

    // The table as a layout gives it: entries "WxH:scale:x,y,z" separated by ';'.
    static bool ParseResolutionMap(std::string_view text, std::vector<ResolutionInfo>& out);
    static std::string ScreenKey();

    void Awake() override;
    void Start() override;
    // Re-applies the table for the current screen size.
    void ForceUpdate();

private:
    void Apply(float scale, engine::Vector3 pos);
};

}  // namespace Vantrel::View
