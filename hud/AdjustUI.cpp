/*
 * Places a HUD node from a table of screen sizes. Parsing turns layout text into rows, and the
 * first row whose resolution equals the current "WxH" key supplies scale and position. Start uses
 * the defaults when no row matches, and it scales the joystick radius through the reference Awake
 * caches, so Awake has to run first.
 */
#include "hud/AdjustUI.h"

#include "battle/VirtualStickUI.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace Vantrel::View {

bool AdjustUI::ParseResolutionMap(std::string_view text, std::vector<ResolutionInfo>& out) {
    // Rows gather in a local vector and reach `out` only at the end, so a malformed entry leaves
    // the caller's table untouched.
    std::vector<ResolutionInfo> parsed;
    for (std::string_view entry : engine::text::SplitView(text, ';')) {
        if (engine::text::Trim(entry).empty()) continue;
        const auto parts = engine::text::SplitView(entry, ':');
        if (parts.size() != 3) return false;
        ResolutionInfo info;
        info.resolution = engine::text::Trim(parts[0]);
        const auto scale = engine::text::ParseFloat(parts[1]);
        if (!scale || !engine::ParseValue(parts[2], info.pos)) return false;
        info.scale = *scale;
        parsed.push_back(std::move(info));
    }
    out = std::move(parsed);
    return true;
}

std::string AdjustUI::ScreenKey() {
    return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

void AdjustUI::Apply(float scale, engine::Vector3 pos) {
    transform()->setLocalScale(engine::Vector3(scale, scale, scale));
    transform()->setLocalPosition(pos);
}

void AdjustUI::Awake() { mVirtualStickUI = gameObject()->GetComponent<VirtualStickUI>(); }

void AdjustUI::Start() {
    transform()->setLocalScale(defaultScale);
    transform()->setLocalPosition(defaultPos);
    const std::string key = ScreenKey();
    for (const ResolutionInfo& info : resolutionMap) {
        if (info.resolution != key) continue;
        Apply(info.scale, info.pos);
        // Multiplies in place, so running this twice would compound: 100 at scale 0.5 gives 50,
        // then 25.
        if (VirtualStickUI* stick = mVirtualStickUI.get()) stick->adjustRadius *= info.scale;
        return;
    }
}

void AdjustUI::ForceUpdate() {
    const std::string key = ScreenKey();
    for (const ResolutionInfo& info : resolutionMap) {
        if (info.resolution == key) {
            Apply(info.scale, info.pos);
            return;
        }
        transform()->setLocalScale(defaultScale);
        transform()->setLocalPosition(defaultPos);
    }
}

}  // namespace Vantrel::View
