#pragma once
// What the battle HUD shows anew, as short texts: a label of the HUD that changed ("HP",
// "600/600"), a window's count, a number popping up. The executable prints them; unset,
// nothing is reported and nothing is formatted. Called only on changes, never per frame.
#include <functional>
#include <string_view>

namespace Vantrel::Hud {

inline std::function<void(std::string_view what, std::string_view value)> onShown;

inline bool Reporting() { return static_cast<bool>(onShown); }
inline void Report(std::string_view what, std::string_view value) {
    if (onShown) onShown(what, value);
}

}  // namespace Vantrel::Hud
