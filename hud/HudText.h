#pragma once
// Small text helpers of the battle HUD.
#include <string>
#include <string_view>

namespace Vantrel::GameEntity {
class Ientity;
}
namespace engine::ui {
class Label;
}

namespace Vantrel::Hud {

// A skill text with its attack-scaled parts filled in: each bracketed part holding "mag" or
// "phy" and a comma becomes the factor after the comma times the hero's magic (for "mag")
// or physical attack, as "[00FF00]" + sign + value + "[-]". A text without "mag" and "phy"
// is returned as it is; a bracketed part without a comma is left alone.
std::string DestribeWithAttribue(const std::string& str, const GameEntity::Ientity& player);

// The shortest decimal form of a number ("2.5", "6", "-0.25").
std::string ShortDecimal(double value);

// Sets the label's text when it differs; true when it changed.
bool SetLabel(engine::ui::Label* label, std::string_view text);

// A value from a server or a table as a whole number: truncated toward zero, NaN as 0, held
// inside the range of int so that the conversion is defined.
int WholeNumber(double v);
// Appends the decimal digits of `v` (no allocation while `out` has room).
void AppendInt(std::string& out, long long v);

// "a/b" of two values truncated to whole numbers, written into `out` (no allocation for
// short results).
void FormatRatio(std::string& out, float a, float b);

}  // namespace Vantrel::Hud
