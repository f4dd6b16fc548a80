/*
 * Turns the rich-text tags of a log line into ANSI style sequences, or takes them out for plain
 * output. RenderLogMarkup finds each pair of angle brackets, has ParseTag judge what is inside,
 * and keeps the list of open tags. For ANSI, Style rebuilds the whole style from that list after
 * each accepted tag. What ParseTag rejects stays in the line as text. MarkupOutputFor picks the
 * output kind for a file descriptor.
 */
#include "engine/LogMarkup.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/Text.h"

namespace engine {

namespace {

enum class Tag { Color, Bold, Italic, Size };

struct Open {
    Tag tag;
    std::string sgr;  // the colour's SGR parameters; empty for the other tags or an unknown colour
};

struct NamedColor {
    const char* name;
    const char* sgr;
};

// The console's colour names; the eight basic ones use the terminal's own palette, the
// others the 256-colour palette.
constexpr NamedColor kColors[] = {
    {"black", "30"},          {"red", "31"},           {"green", "32"},        {"yellow", "33"},
    {"blue", "34"},           {"magenta", "35"},       {"fuchsia", "35"},      {"cyan", "36"},
    {"aqua", "36"},           {"white", "37"},         {"grey", "90"},         {"gray", "90"},
    {"lime", "92"},           {"orange", "38;5;208"},  {"brown", "38;5;130"},  {"darkblue", "38;5;18"},
    {"lightblue", "38;5;153"}, {"maroon", "38;5;88"},  {"navy", "38;5;17"},    {"olive", "38;5;100"},
    {"purple", "38;5;90"},    {"silver", "38;5;250"},  {"teal", "38;5;30"},
};

using text::HexDigit;

// Folds only A to Z, whatever the locale; other bytes, such as those of UTF-8 text, must match
// exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// SGR parameters of a colour value; empty when the value names no colour we know (the tag
// still counts as markup, so it is taken out).
std::string ColorSgr(std::string_view value) {
    // One pair of matching quotes is removed. The length check keeps a lone quote from counting as
    // both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // With eight digits the last two, the alpha, are accepted but not read: #ff8000 and
        // #ff800080 both give "38;2;255;128;0".
        if (hex.size() != 6 && hex.size() != 8) return {};
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
            const int hi = HexDigit(hex[2 * k]), lo = HexDigit(hex[2 * k + 1]);
            if (hi < 0 || lo < 0) return {};
            rgb[k] = hi * 16 + lo;
        }
        return "38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]);
    }
    for (const NamedColor& c : kColors) {
        if (EqualsIgnoringAsciiCase(value, c.name)) return c.sgr;
    }
    return {};
}

// A space or '<' in the value means ordinary text that happens to start like a tag, so the caller
// keeps it.
bool IsMarkupValue(std::string_view value) {
    if (value.empty()) return false;
    for (char c : value) {
        if (c == '<' || c == ' ') return false;
    }
    return true;
}

// Signs, points and percent marks fail here, so "<size=50%>" stays in the line as text.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

struct Parsed {
    bool closing = false;
    Tag tag = Tag::Bold;
    std::string sgr;
};

// Reads the tag inside "<...>" (without the brackets); false when it is not markup.
bool ParseTag(std::string_view inner, Parsed& out) {
    // `closing` is written before the tag is known to be valid, so `out` has meaning only when the
    // function returns true.
    out.closing = !inner.empty() && inner.front() == '/';
    if (out.closing) inner.remove_prefix(1);
    // The length test comes first so that reading the character after the name stays in range;
    // "color" alone has no place for the '='.
    auto named = [&](std::string_view name) {
        return inner.size() > name.size() && EqualsIgnoringAsciiCase(inner.substr(0, name.size()), name) &&
               inner[name.size()] == '=';
    };
    // A closing tag must be the bare name: "</color>" is markup, "</color=red>" is text.
    if (out.closing) {
        if (EqualsIgnoringAsciiCase(inner, "color")) out.tag = Tag::Color;
        else if (EqualsIgnoringAsciiCase(inner, "b")) out.tag = Tag::Bold;
        else if (EqualsIgnoringAsciiCase(inner, "i")) out.tag = Tag::Italic;
        else if (EqualsIgnoringAsciiCase(inner, "size")) out.tag = Tag::Size;
        else return false;
        return true;
    }
    if (EqualsIgnoringAsciiCase(inner, "b")) {
        out.tag = Tag::Bold;
        return true;
    }
    if (EqualsIgnoringAsciiCase(inner, "i")) {
        out.tag = Tag::Italic;
        return true;
    }
    if (named("color")) {
        // Skips the six characters of "color="; the size branch below skips the five of "size=" in
        // the same way.
        const std::string_view value = inner.substr(6);
        if (!IsMarkupValue(value)) return false;
        out.tag = Tag::Color;
        // An unknown colour leaves `sgr` empty but the tag still counts, so it is removed and its
        // closing tag has a partner.
        out.sgr = ColorSgr(value);
        return true;
    }
    if (named("size")) {
        if (!AllDigits(inner.substr(5))) return false;
        out.tag = Tag::Size;
        return true;
    }
    return false;
}

// Must stay identical to what Style() returns when nothing visible is open, since RenderLogMarkup
// compares the two as strings.
constexpr std::string_view kReset = "\x1b[0m";

// The SGR sequence that sets the style of everything open.
std::string Style(const std::vector<Open>& open) {
    bool bold = false, italic = false;
    const std::string* color = nullptr;
    for (const Open& o : open) {
        if (o.tag == Tag::Bold) bold = true;
        if (o.tag == Tag::Italic) italic = true;
        // The latest known colour wins; an unknown one inside it leaves the outer colour in force.
        if (o.tag == Tag::Color && !o.sgr.empty()) color = &o.sgr;
    }
    // The leading 0 clears all earlier styling, so closing a tag needs no "off" code. Bold with
    // red inside gives ESC[0;1;31m, and after the colour closes ESC[0;1m.
    std::string out = "\x1b[0";
    if (bold) out += ";1";
    if (italic) out += ";3";
    if (color) {
        out += ';';
        out += *color;
    }
    out += 'm';
    return out;
}

}  // namespace

// For "a<b>x</b>" the ANSI result is a, ESC[0;1m, x, ESC[0m, and the plain result is "ax".
std::string RenderLogMarkup(std::string_view text, MarkupOutput output) {
    std::string out;
    out.reserve(text.size() + 16);
    std::vector<Open> open;
    std::string style(kReset);  // the style in force, written only when it changes
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, lt - i));
        const std::size_t gt = text.find('>', lt + 1);
        Parsed tag;
        if (gt == std::string_view::npos || !ParseTag(text.substr(lt + 1, gt - lt - 1), tag)) {
            // Only the '<' is taken as text and the scan resumes right behind it, because a real
            // tag may start before the '>' that was found. In "1 < 2 <b>x</b>" the first try reads
            // " 2 <b" and fails, and the second finds the bold tag.
            out.push_back('<');
            i = lt + 1;
            continue;
        }
        i = gt + 1;
        if (tag.closing) {
            // Closes the latest open tag of its kind; one with nothing to close is dropped.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (it->tag == tag.tag) {
                    // base() of a reverse iterator points one element further on, hence the
                    // std::next. Tags may overlap: in "<b><color=red></b>" the bold goes and the
                    // colour stays open.
                    open.erase(std::next(it).base());
                    break;
                }
            }
        } else {
            open.push_back(Open{tag.tag, std::move(tag.sgr)});
        }
        // Plain output leaves `style` at the reset value, so the check after the loop adds nothing
        // to it either.
        if (output == MarkupOutput::Ansi) {
            std::string now = Style(open);
            if (now != style) {
                out += now;
                style = std::move(now);
            }
        }
    }
    // Reached with a tag left unclosed; without the reset its style would run on into the next
    // line.
    if (style != kReset) out += kReset;
    return out;
}

MarkupOutput MarkupOutputFor(int fileDescriptor) {
    // isatty() returns 0 on errors too, so a bad descriptor gets plain text.
    if (fileDescriptor < 0 || !::isatty(fileDescriptor)) return MarkupOutput::Plain;
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor && *noColor) return MarkupOutput::Plain;
    const char* term = std::getenv("TERM");
    if (term && std::strcmp(term, "dumb") == 0) return MarkupOutput::Plain;
    return MarkupOutput::Ansi;
}

}  // namespace engine
