/*
 * Turns text into the two sprite enums, and a sprite into a one-line description.
 */
#include "engine/ui/Sprite.h"

#include <cstdio>

#include "engine/Text.h"

namespace engine::ui {

// Takes the name in any letter case or its index, so "Tiled" and "2" both give Tiled. The order of
// `n` must match the enum, because the index is cast to it. On false, `out` is left unchanged.
bool ParseSpriteType(std::string_view text, SpriteType& out) {
    static constexpr std::string_view n[] = {"simple", "sliced", "tiled", "filled", "advanced"};
    std::string t = text::ToLowerAscii(text::Trim(text));
    for (int i = 0; i < 5; ++i)
        if (t == n[i] || t == std::to_string(i)) {
            out = static_cast<SpriteType>(i);
            return true;
        }
    return false;
}

bool ParseFillDirection(std::string_view text, FillDirection& out) {
    static constexpr std::string_view n[] = {"horizontal", "vertical", "radial90", "radial180", "radial360"};
    std::string t = text::ToLowerAscii(text::Trim(text));
    for (int i = 0; i < 5; ++i)
        if (t == n[i] || t == std::to_string(i)) {
            out = static_cast<FillDirection>(i);
            return true;
        }
    return false;
}

std::string Sprite::Describe() const {
    std::string s = "sprite " + spriteName_;
    // The share is added only for a filled sprite that is not full: 0.25 adds " 25%".
    if (type_ == SpriteType::Filled && fillAmount_ < 1) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %.0f%%", static_cast<double>(fillAmount_) * 100);
        s += buf;
    }
    return s;
}

}  // namespace engine::ui
