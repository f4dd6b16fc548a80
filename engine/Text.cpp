/*
 * Converts numbers to and from text and UTF-8 to and from UTF-16, and trims, splits, replaces and
 * changes the case of strings. The parsers check the form of the text themselves before handing
 * the digits to std::from_chars, and return nothing unless the whole text is a number that fits.
 * Functions that walk UTF-8 by character share DecodeUtf8, so they agree on how malformed bytes
 * are counted. No state is kept between calls.
 */
#include "engine/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine::text {

namespace {

// Space and the codes from tab to carriage return. This is narrower than IsWhiteSpace: a no-break
// space beside a number makes the parse fail.
bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimNumberSpace(std::string_view s) {
    while (!s.empty() && IsNumberSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsNumberSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The digits of an integer text after its white space and sign, or nothing when the text is
// not of that form.
std::optional<std::string_view> IntegerDigits(std::string_view s, bool& negative) {
    // Space is trimmed before the sign is read, so " -7 " gives "7" with negative set, while "- 7"
    // is refused because the inner space is not a digit.
    s = TrimNumberSpace(s);
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return s;
}

// One parser for all the integer widths: the range of T decides what is accepted, and text outside
// it gives nothing instead of a clamped or wrapped value.
template <typename T>
std::optional<T> ParseIntegral(std::string_view text) {
    bool negative = false;
    const std::optional<std::string_view> digits = IntegerDigits(text, negative);
    if (!digits) return std::nullopt;
    const std::string_view s = *digits;
    // Parse the magnitude in a wider unsigned type, then apply the sign with range checks.
    unsigned long long magnitude = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // Digits too many for 64 bits end here, before the narrower check against T.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    if (negative) {
        if constexpr (std::numeric_limits<T>::is_signed) {
            // A signed type reaches one further below zero than above: for 32 bits the limit is
            // 2147483648. That magnitude is returned as the minimum directly, because in the
            // 64-bit case it could not be held as a positive long long to be negated.
            unsigned long long limit = static_cast<unsigned long long>(std::numeric_limits<T>::max()) + 1ULL;
            if (magnitude > limit) return std::nullopt;
            if (magnitude == limit) return std::numeric_limits<T>::min();
            return static_cast<T>(-static_cast<long long>(magnitude));
        } else {
            if (magnitude != 0) return std::nullopt;  // "-0" is 0
            return T(0);
        }
    }
    if (magnitude > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(magnitude);
}

// Accepts "5.", ".5" and "1e-3"; refuses ".", "1e" and the words "inf" and "nan", which from_chars
// would otherwise read as values.
bool IsDecimalText(std::string_view s) {
    // digits [. digits] [e|E [+|-] digits], with at least one digit in the mantissa.
    std::size_t i = 0, n = s.size();
    std::size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    if (digits == 0) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    return i == n;
}

// The sign is taken off first because from_chars does not accept a leading '+'. IsDecimalText then
// sees no sign, so "+-1" is refused. The sign is put back at the end, which makes "-0" a negative
// zero.
template <typename T>
std::optional<T> ParseFloating(std::string_view s) {
    s = TrimNumberSpace(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (!IsDecimalText(s)) return std::nullopt;
    T value{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ptr != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large does not fit the type.
        auto e = s.find_first_of("eE");
        // s[e + 1] exists, since IsDecimalText requires a digit after the 'e'. So "1e-999" reads
        // as 0 and "1e999" gives nothing.
        bool tiny = e != std::string_view::npos && s[e + 1] == '-';
        if (!tiny) return std::nullopt;
        value = T(0);
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (std::isinf(value)) return std::nullopt;
    return negative ? -value : value;
}

// The first byte's high bits tell the length and each later byte carries six bits: U+20AC becomes
// E2 82 AC. The caller must not pass a surrogate; ToUtf8 replaces lone ones beforehand.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one code point at s[i]; advances i. Invalid sequences give U+FFFD and skip one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { ++i; return b0; }
    int len = 0;
    char32_t c = 0;
    // The smallest code point that needs this many bytes; a lower result means an overlong form,
    // such as C0 80 for zero.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; c = b0 & 0x1F; min = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; c = b0 & 0x0F; min = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; c = b0 & 0x07; min = 0x10000; }
    else { ++i; return 0xFFFD; }
    // Must come before the loop, which reads len - 1 bytes ahead. A sequence cut short, such as E2
    // 82 at the end, yields two U+FFFD, one for each byte.
    if (i + len > s.size()) { ++i; return 0xFFFD; }
    for (int k = 1; k < len; ++k) {
        unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, values past the last code point, and surrogates, which are not
    // characters in UTF-8.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return 0xFFFD; }
    i += len;
    return c;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view s) { return ParseIntegral<std::int32_t>(s); }
std::optional<std::int64_t> ParseInt64(std::string_view s) { return ParseIntegral<std::int64_t>(s); }
std::optional<std::uint32_t> ParseUInt32(std::string_view s) { return ParseIntegral<std::uint32_t>(s); }
std::optional<std::uint64_t> ParseUInt64(std::string_view s) { return ParseIntegral<std::uint64_t>(s); }
std::optional<std::int16_t> ParseInt16(std::string_view s) { return ParseIntegral<std::int16_t>(s); }
// Tests the form only, not the range: thirty digits pass here although ParseInt64 returns nothing
// for them.
bool IsIntegerText(std::string_view s) {
    bool negative = false;
    return IntegerDigits(s, negative).has_value();
}
std::optional<float> ParseFloat(std::string_view s) { return ParseFloating<float>(s); }
std::optional<double> ParseDouble(std::string_view s) { return ParseFloating<double>(s); }

namespace {
// maxDigits must be enough for any T to survive the round trip: 9 for float and 17 for double. The
// loop then ends on a text that reads back as v.
template <typename T>
std::string FormatShortest(T v, int maxDigits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Shortest round-trip digits, then lay them out as the original platform does:
    // plain notation for exponents in [-5, 15), scientific ("1E+20") otherwise.
    for (int p = 1; p <= maxDigits; ++p) {
        // p significant digits means p - 1 after the point. The float 0.1 already matches at p =
        // 1, as "1e-01", so it does not show the longer digits of its double value.
        std::snprintf(buf, sizeof buf, "%.*e", p - 1, static_cast<double>(v));
        T back{};
        std::from_chars(buf, buf + std::char_traits<char>::length(buf), back);
        if (back == v) break;
    }
    std::string sci(buf);
    // sci: [-]d[.ddd]e[+-]XX
    bool neg = sci[0] == '-';
    std::string body = neg ? sci.substr(1) : sci;
    auto epos = body.find('e');
    std::string mant = body.substr(0, epos);
    int exp = std::stoi(body.substr(epos + 1));
    std::string digits;
    // From here the value is the digits with a point after the first one, times ten to the power
    // exp.
    for (char c : mant) if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exp >= -5 && exp < 15) {
        // With exp -4 and digits "12" three zeros go in, giving "0.00012". With exp 3, digits "15"
        // are padded to "1500", and digits "12345" are cut after the fourth to give "1234.5".
        if (exp < 0) {
            out = "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
        } else if (static_cast<std::size_t>(exp + 1) >= digits.size()) {
            out = digits + std::string(static_cast<std::size_t>(exp + 1) - digits.size(), '0');
        } else {
            out = digits.substr(0, static_cast<std::size_t>(exp + 1)) + "." + digits.substr(static_cast<std::size_t>(exp + 1));
        }
    } else {
        // One digit before the point and at least two in the exponent: "1.5E+20", "1E-07".
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        out += e;
    }
    // Negative zero prints as plain "0".
    if (neg && out != "0") out = "-" + out;
    return out;
}
}  // namespace

std::string FormatFloat(float v) { return FormatShortest(v, 9); }
std::string FormatDouble(double v) { return FormatShortest(v, 17); }

std::string FormatFixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no byte adds more than one unit, as a four-byte character makes two.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = DecodeUtf8(utf8, i);
        if (c >= 0x10000) {
            // Splits the 20 bits left after the subtraction into two halves of ten: U+1F600 leaves
            // F600 and becomes D83D DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // A high surrogate counts only when a low one follows; the length test keeps i + 1 inside
        // the text. D83D DE00 joins back into U+1F600, and the extra ++i steps over the second
        // half.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Counts the units ToUtf16 would produce without building the string; a malformed byte counts as
// one, like its U+FFFD.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        n += DecodeUtf8(utf8, i) >= 0x10000 ? 2 : 1;
    }
    return n;
}

// The longest start of the text that fits in the given number of UTF-16 units. A character needing
// two is never split, so a limit of 1 on U+1F600 gives an empty string. Bytes are copied as they
// stand, malformed ones included.
std::string Utf16Prefix(std::string_view utf8, std::size_t units) {
    std::size_t n = 0, i = 0;
    while (i < utf8.size()) {
        std::size_t start = i;
        std::size_t w = DecodeUtf8(utf8, i) >= 0x10000 ? 2 : 1;
        if (n + w > units) return std::string(utf8.substr(0, start));
        n += w;
    }
    return std::string(utf8);
}

bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
        case 0x85: case 0xA0: case 0x1680:
        case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// Decodes on a copy of the index, so i still points at the first character to keep when the loop
// breaks.
std::string TrimStart(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t next = i;
        if (!IsWhiteSpace(DecodeUtf8(utf8, next))) break;
        i = next;
    }
    return std::string(utf8.substr(i));
}

std::string TrimEnd(std::string_view utf8) {
    // Walk forward remembering where the last non-space character ended.
    std::size_t end = 0;
    // Going backwards would mean finding where each character starts, so the text is decoded from
    // the front. Spaces inside it are kept because a later character moves end past them; text of
    // spaces alone leaves end at 0.
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = DecodeUtf8(utf8, i);
        if (!IsWhiteSpace(c)) end = i;
    }
    return std::string(utf8.substr(0, end));
}

std::string Trim(std::string_view utf8) { return TrimEnd(TrimStart(utf8)); }

// Bytes of multi-byte characters lie outside A to Z, so UTF-8 text stays intact and keeps its
// length.
std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ToUpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

// Cuts like Split but copies nothing: the pieces point into s and are valid only while its
// characters live.
std::vector<std::string_view> SplitView(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

// substr stops at the end of s, so a text shorter than p just compares unequal.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view x) {
    // The size test comes first because the subtraction would wrap round for an s shorter than x.
    return s.size() >= x.size() && s.substr(s.size() - x.size()) == x;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position without moving start forward, so the loop below
    // would not end.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t pos = s.find(from, start);
        if (pos == std::string_view::npos) break;
        out.append(s.substr(start, pos - start));
        out.append(to);
        // Continues after the match in s, so inserted text is not searched again: replacing "a"
        // with "aa" in "aba" gives "aabaa".
        start = pos + from.size();
    }
    out.append(s.substr(start));
    return out;
}

}  // namespace engine::text
