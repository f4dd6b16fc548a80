/*
 * Builds the HUD's short texts and writes them to labels only when they differ. Numbers pass
 * through WholeNumber and AppendInt, which FormatRatio joins into a pair and SetInt sends on to
 * SetLabel. Skill texts take their own path, with attack-scaled parts worked out and coloured.
 */
#include "hud/HudText.h"
#include "hud/HudWidgets.h"

#include <cmath>
#include <limits>
#include <optional>

#include "battle/Ientity.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"
#include "engine/ui/Label.h"

namespace Vantrel::Hud {

int WholeNumber(double v) { return engine::SatCast<int>(v); }

void AppendInt(std::string& out, long long v) {
    char buf[24];
    int n = 0;
    const bool neg = v < 0;
    // Negating in unsigned arithmetic keeps the smallest long long defined, where -v would
    // overflow.
    unsigned long long u = neg ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // Digits come out lowest first and are appended backwards: 120 is stored as 0, 2, 1. Running
    // once before the test makes 0 print as "0".
    do {
        buf[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (neg) out.push_back('-');
    while (n > 0) out.push_back(buf[--n]);
}

std::string ShortDecimal(double value) { return engine::text::FormatDouble(value); }

std::string DestribeWithAttribue(const std::string& str, const GameEntity::Ientity& player) {
    if (str.find("mag") == std::string::npos && str.find("phy") == std::string::npos) return str;
    std::string out;
    out.reserve(str.size());
    std::size_t at = 0;
    while (at < str.size()) {
        const std::size_t open = str.find('[', at);
        if (open == std::string::npos) break;
        const std::size_t close = str.find(']', open + 1);
        if (close == std::string::npos) break;
        const std::string_view part(str.data() + open, close - open + 1);
        const std::size_t comma = part.find(',');
        const bool mag = part.find("mag") != std::string_view::npos;
        const bool phy = part.find("phy") != std::string_view::npos;
        out.append(str, at, open - at);
        std::optional<double> factor;
        // For "[mag,0.5]" the text between comma and bracket is 0.5; with MagAtk 12 the part
        // becomes "[00FF00]+6[-]". If the number cannot be parsed, the part is copied unchanged.
        if ((mag || phy) && comma != std::string_view::npos)
            factor = engine::text::ParseDouble(part.substr(comma + 1, part.size() - comma - 2));
        if (factor) {
            // When a part holds both words, "mag" wins.
            const double v = *factor * (mag ? player.MagAtk : player.PhyAtk);
            out += "[00FF00]";
            out += v < 0 ? "-" : "+";
            out += ShortDecimal(std::fabs(v));
            out += "[-]";
        } else {
            out.append(part);
        }
        at = close + 1;
    }
    // Copies what follows the last finished part, including an unclosed bracket.
    out.append(str, at, std::string::npos);
    return out;
}

bool SetLabel(engine::ui::Label* label, std::string_view text) {
    if (!label || label->text() == text) return false;
    label->setText(std::string(text));
    return true;
}

void FormatRatio(std::string& out, float a, float b) {
    // Clearing first lets callers reuse one string; 599.9 and 600 give "599/600".
    out.clear();
    AppendInt(out, WholeNumber(a));
    out.push_back('/');
    AppendInt(out, WholeNumber(b));
}

void SetInt(engine::ui::Label* label, long long v) {
    if (!label) return;
    std::string text;
    AppendInt(text, v);
    SetLabel(label, text);
}

}  // namespace Vantrel::Hud
