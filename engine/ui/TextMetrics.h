#pragma once
// Text metrics of the headless UI: no font is rendered, so every label measures its text
// with one fixed rule, the same on every machine.
//
//   advance of a character  = fontSize * 1.0 for wide characters (CJK ideographs and
//                             syllables, kana, Hangul, full-width forms, U+1100..U+115F,
//                             U+2E80..U+A4CF, U+AC00..U+D7A3, U+F900..U+FAFF,
//                             U+FE30..U+FE4F, U+FF00..U+FF60, U+FFE0..U+FFE6 and
//                             everything from U+20000 on)
//                           = fontSize * 0.5 for every other character (ASCII included)
//                           + spacingX after every character but the last of a line
//   line height             = fontSize * 1.2 + spacingY
//   printed height          = lines * line height - spacingY
//
// With markup on, colour and style tags take no room: "[rrggbb]" and "[rrggbbaa]" (hex),
// "[-]", "[b]" "[/b]" "[i]" "[/i]" "[u]" "[/u]" "[s]" "[/s]" "[c]" "[/c]" "[sub]" "[/sub]"
// "[sup]" "[/sup]". Any other bracketed text is printed as it stands.
//
// Wrapping: explicit line breaks ('\n') always break. A line that would grow past the
// width breaks after its last space (the space is dropped), or, when a wide character is
// involved, between any two characters; a word longer than a whole line breaks between
// characters. A width of 0 or less never wraps.
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextStyle {
    int fontSize = 16;
    float spacingX = 0;
    float spacingY = 0;
    bool markup = true;  // colour and style tags take no room
};

bool IsWideCharacter(char32_t c);
float CharacterAdvance(char32_t c, int fontSize);
float LineHeight(const TextStyle& style);

// Width of one line (no line breaks in it).
float MeasureLine(std::string_view utf8, const TextStyle& style);

struct WrappedText {
    std::vector<std::string> lines;  // with their markup kept
    float width = 0;                 // widest line
    float height = 0;                // printed height of the lines
    bool fits = true;                // every line of the text was kept
};

// Wraps `utf8` at `maxWidth` (0: no wrapping) and keeps at most `maxLines` lines (0: any).
WrappedText WrapText(std::string_view utf8, const TextStyle& style, float maxWidth, int maxLines);
// The same into `out`, reusing its storage: no allocation once it has held as many lines
// (lines of up to 15 bytes keep their text inside the line).
void WrapTextInto(std::string_view utf8, const TextStyle& style, float maxWidth, int maxLines, WrappedText& out);

// The text without colour and style tags.
std::string StripMarkup(std::string_view utf8);

}  // namespace engine::ui
