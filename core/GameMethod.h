#pragma once
// Static helpers shared across the game: text-to-value parsing of table cells, list and
// random helpers, the battle clock text (this file); game queries, the banned-word filter
// and log-out; and the layout helpers. Operations raise FormatError / IndexError /
// DuplicateKeyError to the caller on malformed text and catch nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace GameDefine {

class GameMethod {
public:
    // --- parsing of table texts ---
    static engine::Vector3 ResolveToVector3(std::string_view values, char sp);
    static engine::Vector3 ResolveToVector3AsServer(std::string_view values, char sp);
    static engine::Color ResolveToColor(std::string_view values);
    static engine::Vector2 ResolveToVector2(std::string_view values);
    static std::vector<std::int32_t> ResolveToIntList(std::string_view values, char sp);
    static std::vector<float> ResolveToFloatList(std::string_view values, char sp);
    static std::vector<std::string> ResolveToStrList(std::string_view values, char sp);
    static std::unordered_map<std::int32_t, std::int32_t> ResolveToIntDict(std::string_view keys,
                                                                          std::string_view values, char sp);

    // --- list and random helpers ---
    static int RandProbablityIndex(const std::vector<float>& probabilityList);
    // Same pick with the draw given (r in [0, 1)), for callers that draw themselves.
    static int RandProbablityIndex(const std::vector<float>& probabilityList, double r);
    static std::vector<std::int32_t> GetRandIntArrayFromList(std::vector<std::int32_t>* list, int num);

    // --- battle clock text: total minutes, a colon, seconds ("62:05") ---
    static std::string GetCurrSystemTime(int hour, int minutes, int seconds);

    // --- banned-word filter ---
    // The banned words, in file order; empty until FileRead runs.
    static inline std::vector<std::string> split;
    // Reads "Config/filter": comma-separated words, each trimmed. A missing list is an error.
    static void FileRead();
    // Replaces every occurrence of every banned word (ignoring letter case) by as many '*'.
    static std::string GetSplitStr(const std::string& currStr);

    // Writes the message to the error log only.
    static void DebugError(std::string_view message);

    // Conversions of one piece; FormatError when it does not convert.
    static std::int32_t ToInt(std::string_view piece);
    static float ToFloat(std::string_view piece);
};

}  // namespace GameDefine
