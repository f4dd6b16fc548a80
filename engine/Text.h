#pragma once
// Text helpers that behave the same on every machine: number parsing that ignores the
// process locale, and the counting, trimming and case rules of UTF-16 code units that
// user-facing text limits (nickname lengths, chat limits) are defined in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Optional surrounding white space (space, \t \n \v \f \r), an optional sign, decimal digits.
// Only those six characters count as white space here, as in the original platform's number
// parse: other Unicode spaces (the no-break or the ideographic space) make the text invalid.
std::optional<std::int32_t> ParseInt32(std::string_view s);
std::optional<std::int64_t> ParseInt64(std::string_view s);
// The unsigned parses accept '-' only before a value of zero ("-0" is 0).
std::optional<std::uint32_t> ParseUInt32(std::string_view s);
std::optional<std::uint64_t> ParseUInt64(std::string_view s);
std::optional<std::int16_t> ParseInt16(std::string_view s);
// Whether `s` has the form the integer parses read, whatever its value: white space as above,
// an optional sign and at least one decimal digit. A text of this form that a parse refuses
// is out of that type's range (an overflow), any other is not a number at all.
bool IsIntegerText(std::string_view s);
// Decimal text with '.' as the decimal point and an optional exponent; surrounding white
// space allowed; no hexadecimal, no "inf" or "nan". Out of range for the type fails.
std::optional<float> ParseFloat(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);

// Shortest text that reads back as the same value ("0.1", "1.5", "100", "1E+20"), as the
// original platform prints floats by default.
std::string FormatFloat(float v);
std::string FormatDouble(double v);
// Fixed number of decimals ("50.00").
std::string FormatFixed(double v, int decimals);

// UTF-8 <-> UTF-16. Invalid UTF-8 bytes become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// Length in UTF-16 code units.
std::size_t Utf16Length(std::string_view utf8);
// The first `units` UTF-16 code units (never splitting a surrogate pair).
std::string Utf16Prefix(std::string_view utf8, std::size_t units);

// Unicode white space as the original platform's Trim knows it.
bool IsWhiteSpace(char32_t c);
std::string Trim(std::string_view utf8);
std::string TrimStart(std::string_view utf8);
std::string TrimEnd(std::string_view utf8);

// The value of one hexadecimal digit (either case); -1 for any other character.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ASCII-only case folding (identifiers, keys).
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);

// Cuts `s` at every `sep`; empty pieces are kept ("" gives one empty piece).
std::vector<std::string> Split(std::string_view s, char sep);
// Same, without copying (views into `s`).
std::vector<std::string_view> SplitView(std::string_view s, char sep);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

}  // namespace engine::text
