/*
 * Measures and wraps UTF-8 text by adding up fixed character advances. Measuring and wrapping both
 * skip a tag found at '[' and otherwise decode one character, so they agree on what takes room.
 * Wrapping goes paragraph by paragraph, maps characters to byte ranges of the source and cuts the
 * lines out of it, which is how tags stay in the lines. A kept line is then measured again for the
 * total width. The only state that outlives a call is a per-thread glyph buffer.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Decodes one UTF-8 character at `i` and advances `i`; invalid bytes read as U+FFFD.
char32_t Decode(std::string_view s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xC3 gives 1, 0xE4 gives 2, 0xF0 gives 3. A stray
    // continuation byte such as 0x80 gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text counts as one bad byte; this keeps the reads below
    // inside `s`.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? c : 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((cc & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is read next on
            // its own: 0xC3 followed by 'A' gives U+FFFD, then 'A'.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The longest tag, "[rrggbbaa]".
constexpr std::size_t kLongestTag = 10;

// Length of the tag at `i` (which holds '['), or 0 when no tag starts there. Only the few
// bytes a tag can span are looked at, so a text full of '[' costs no more than any other.
std::size_t TagLength(std::string_view s, std::size_t i) {
    // The view is cut at its end only, so `close` is still an index into `s`. For "[ff0000]" at 0,
    // `close` is 7 and the length 8.
    std::size_t close = s.substr(0, std::min(s.size(), i + kLongestTag)).find(']', i + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view body = s.substr(i + 1, close - i - 1);
    static constexpr std::string_view kTags[] = {"-", "b", "/b", "i", "/i", "u", "/u", "s", "/s",
                                                 "c", "/c", "sub", "/sub", "sup", "/sup"};
    for (std::string_view t : kTags)
        if (body == t) return close - i + 1;
    if ((body.size() == 6 || body.size() == 8) && std::all_of(body.begin(), body.end(), IsHex)) return close - i + 1;
    return 0;
}

// One printed character. Ranges join without gaps: a glyph begins where the one before it ended.
struct Glyph {
    std::size_t begin, end;  // byte range in the source, tags before it included
    char32_t cp;
};

}  // namespace

bool IsWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

float CharacterAdvance(char32_t c, int fontSize) {
    return static_cast<float>(fontSize) * (IsWideCharacter(c) ? 1.0f : 0.5f);
}

float LineHeight(const TextStyle& style) { return static_cast<float>(style.fontSize) * 1.2f + style.spacingY; }

float MeasureLine(std::string_view s, const TextStyle& style) {
    float w = 0;
    int count = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (style.markup && s[i] == '[') {
            if (std::size_t n = TagLength(s, i)) {
                i += n;
                continue;
            }
        }
        char32_t cp = Decode(s, i);
        // Line breaks are not counted either, so they add no spacing.
        if (cp == '\n' || cp == '\r') continue;
        w += CharacterAdvance(cp, style.fontSize);
        ++count;
    }
    // Spacing goes between characters only: "abc" at size 16 with spacingX 2 is 24 + 4 = 28.
    if (count > 1) w += style.spacingX * static_cast<float>(count - 1);
    return w;
}

WrappedText WrapText(std::string_view s, const TextStyle& style, float maxWidth, int maxLines) {
    WrappedText out;
    WrapTextInto(s, style, maxWidth, maxLines, out);
    return out;
}

// An empty text gives one empty line, and a text ending in '\n' gets an empty last line if the
// limit allows it.
void WrapTextInto(std::string_view s, const TextStyle& style, float maxWidth, int maxLines, WrappedText& out) {
    out.lines.clear();
    out.width = 0;
    out.height = 0;
    out.fits = true;
    auto push = [&](std::string_view line) -> bool {
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        // Tested before adding, so `fits` turns false only when there is a further line to keep.
        // The false result tells the loops below to stop.
        if (maxLines > 0 && static_cast<int>(out.lines.size()) >= maxLines) {
            out.fits = false;
            return false;
        }
        out.lines.emplace_back(line);
        out.width = std::max(out.width, MeasureLine(line, style));
        return true;
    };
    // The glyphs of a paragraph; kept between calls so that wrapping allocates nothing once
    // it has seen a paragraph that long.
    thread_local std::vector<Glyph> glyphs;
    std::size_t paraStart = 0;
    bool stop = false;
    while (!stop) {
        std::size_t nl = s.find('\n', paraStart);
        std::string_view para = s.substr(paraStart, nl == std::string_view::npos ? std::string_view::npos : nl - paraStart);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth <= 0) {
            stop = !push(para);
        } else {
            // Glyphs are decoded as the lines reach them: a text far longer than the lines
            // kept costs only what is kept.
            glyphs.clear();
            std::size_t decodedTo = 0, runStart = 0;
            // Decodes as far as glyph `g` and tells whether the paragraph has it. A tag moves
            // `decodedTo` but not `runStart`, so the next glyph's range starts at the tag: "[b]x"
            // gives one glyph with begin 0 and end 4.
            auto has = [&](std::size_t g) {
                while (glyphs.size() <= g && decodedTo < para.size()) {
                    std::size_t i = decodedTo;
                    if (style.markup && para[i] == '[') {
                        if (std::size_t n = TagLength(para, i)) {
                            decodedTo = i + n;
                            continue;
                        }
                    }
                    char32_t cp = Decode(para, i);
                    glyphs.push_back({runStart, i, cp});
                    runStart = i;
                    decodedTo = i;
                }
                return g < glyphs.size();
            };
            // The text from glyph `a` up to, not including, glyph `b`. With `b` past the last
            // glyph it runs to the end of the paragraph, which keeps closing tags.
            auto textOf = [&](std::size_t a, std::size_t b) {
                std::size_t from = has(a) ? glyphs[a].begin : para.size();
                std::size_t to = has(b) ? glyphs[b].begin : para.size();
                return para.substr(from, to - from);
            };
            std::size_t lineStart = 0, lastBreak = 0;
            float width = 0;
            for (std::size_t g = 0; has(g);) {
                char32_t cp = glyphs[g].cp;
                if (g > lineStart) {
                    char32_t prev = glyphs[g - 1].cp;
                    if (prev == ' ' || IsWideCharacter(prev) || IsWideCharacter(cp)) lastBreak = g;
                }
                float adv = CharacterAdvance(cp, style.fontSize) + (g > lineStart ? style.spacingX : 0);
                // A space never starts a new line, as `push` drops it at the line's end. The small
                // tolerance lets a line of exactly the width fit despite rounding. At size 16 and
                // width 40, "ab cd ef" reaches 56 at 'e' and breaks there into "ab cd" and "ef".
                if (g > lineStart && cp != ' ' && width + adv > maxWidth + 1e-3f) {
                    // Without a break point on this line the word is cut at `g`. Since `g` is past
                    // `lineStart`, the line holds at least one glyph, and the loop moves on even
                    // when the width is less than one character.
                    std::size_t b = lastBreak > lineStart ? lastBreak : g;
                    if (!push(textOf(lineStart, b))) {
                        stop = true;
                        break;
                    }
                    lineStart = b;
                    lastBreak = b;
                    // Glyphs `b` to `g` - 1 move to the new line, so their width is summed afresh,
                    // the first one without spacing.
                    width = 0;
                    for (std::size_t k = b; k < g; ++k)
                        width += CharacterAdvance(glyphs[k].cp, style.fontSize) + (k > b ? style.spacingX : 0);
                    continue;  // place glyph g again on the new line
                }
                width += adv;
                ++g;
            }
            if (!stop) stop = !push(textOf(lineStart, glyphs.size()));
        }
        if (nl == std::string_view::npos) break;
        paraStart = nl + 1;
    }
    // LineHeight holds spacingY for each line, so the last one is taken off: two lines at size 20
    // with spacingY 4 are 2 * 28 - 4 = 52.
    if (!out.lines.empty()) out.height = static_cast<float>(out.lines.size()) * LineHeight(style) - style.spacingY;
}

std::string StripMarkup(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '[') {
            if (std::size_t n = TagLength(s, i)) {
                i += n;
                continue;
            }
        }
        out.push_back(s[i++]);
    }
    return out;
}

}  // namespace engine::ui
