/*
 * Turns delimited text into numbers, vectors, colours, lists and dictionaries, and adds helpers
 * for random picks, time text and log-out. The numeric parsers split the text and pass the pieces
 * to ToInt or ToFloat, so a malformed number ends the whole conversion with FormatError and no
 * partial result. Random picks draw from the shared generator in Vantrel::Random.
 */
#include "core/GameMethod.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "core/Debugger.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "engine/Log.h"
#include "engine/SafeMath.h"
#include "engine/Text.h"

namespace GameDefine {

using engine::text::SplitView;

void GameMethod::DebugError(std::string_view message) { engine::Log::Error(message); }

// Until logOutRoutine is set this only logs an error, so returning does not prove that a log-out
// took place.
void GameMethod::LogOutToLogin() {
    if (logOutRoutine) logOutRoutine();
    else Debugger::LogError("log-out before the game's wiring is in place");
}

std::int32_t GameMethod::ToInt(std::string_view piece) {
    auto v = engine::text::ParseInt32(piece);
    if (!v) throw FormatError();
    return *v;
}

float GameMethod::ToFloat(std::string_view piece) {
    auto v = engine::text::ParseFloat(piece);
    if (!v) throw FormatError();
    return *v;
}

namespace {
// Logs a wrong count but does not stop: for a Vector3, "1,2,3,4" still gives (1, 2, 3), while
// "1,2" goes on to throw IndexError in At.
void CheckCount(const std::vector<std::string_view>& pieces, std::size_t want, std::string_view values) {
    if (pieces.size() != want) Debugger::LogError(std::string("Vector3 Convert Error: ") + std::string(values));
}
std::string_view At(const std::vector<std::string_view>& pieces, std::size_t i) {
    if (i >= pieces.size()) throw IndexError();
    return pieces[i];
}
}  // namespace

engine::Vector3 GameMethod::ResolveToVector3(std::string_view values, char sp) {
    auto pieces = SplitView(values, sp);
    CheckCount(pieces, 3, values);
    return {ToFloat(At(pieces, 0)), ToFloat(At(pieces, 1)), ToFloat(At(pieces, 2))};
}

// "150,0,-250" becomes (1.5, 0, -2.5).
engine::Vector3 GameMethod::ResolveToVector3AsServer(std::string_view values, char sp) {
    engine::Vector3 v = ResolveToVector3(values, sp);
    return {v.x / 100.0f, v.y / 100.0f, v.z / 100.0f};
}

engine::Color GameMethod::ResolveToColor(std::string_view values) {
    auto pieces = SplitView(values, ',');
    CheckCount(pieces, 3, values);
    float r = ToFloat(At(pieces, 0)), g = ToFloat(At(pieces, 1)), b = ToFloat(At(pieces, 2));
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

engine::Vector2 GameMethod::ResolveToVector2(std::string_view values) {
    auto pieces = SplitView(values, ',');
    CheckCount(pieces, 2, values);
    return {ToFloat(At(pieces, 0)), ToFloat(At(pieces, 1))};
}

std::vector<std::int32_t> GameMethod::ResolveToIntList(std::string_view values, char sp) {
    std::vector<std::int32_t> out;
    // Only the exact text "0" means none; "0,5" gives 0 and 5. ResolveToFloatList has no such case
    // and turns "0" into one element.
    if (values == "0") return out;  // tables write "0" for none
    auto pieces = SplitView(values, sp);
    out.reserve(pieces.size());
    for (auto p : pieces) out.push_back(ToInt(p));
    return out;
}

std::vector<float> GameMethod::ResolveToFloatList(std::string_view values, char sp) {
    std::vector<float> out;
    auto pieces = SplitView(values, sp);
    out.reserve(pieces.size());
    for (auto p : pieces) out.push_back(ToFloat(p));
    return out;
}

std::vector<std::string> GameMethod::ResolveToStrList(std::string_view values, char sp) {
    return engine::text::Split(values, sp);
}

// Pairs by position: "1,2" with "10,20" maps 1 to 10 and 2 to 20. Surplus values are ignored, but
// too few throw IndexError.
std::unordered_map<std::int32_t, std::int32_t> GameMethod::ResolveToIntDict(std::string_view keys,
                                                                           std::string_view values, char sp) {
    auto k = SplitView(keys, sp);
    auto v = SplitView(values, sp);
    std::unordered_map<std::int32_t, std::int32_t> out;
    for (std::size_t i = 0; i < k.size(); ++i) {
        std::int32_t key = ToInt(k[i]);
        std::int32_t value = ToInt(At(v, i));
        if (!out.emplace(key, value).second) throw DuplicateKeyError();
    }
    return out;
}

int GameMethod::RandProbablityIndex(const std::vector<float>& probabilityList) {
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    return RandProbablityIndex(probabilityList, dist(Vantrel::Random::Generator()));
}

// Weights {0.5, 0.2, 0.3} are visited as indexes 1, 2, 0; with r = 0.4 the sum passes r at 0.5,
// giving index 2.
int GameMethod::RandProbablityIndex(const std::vector<float>& probabilityList, double r) {
    std::vector<int> order(probabilityList.size());
    std::iota(order.begin(), order.end(), 0);
    // Ascending weight; of equal weights the higher index first.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (probabilityList[a] != probabilityList[b]) return probabilityList[a] < probabilityList[b];
        // std::sort is not stable, so this tie rule keeps the result for a given r repeatable.
        return a > b;
    });
    double sum = 0;
    for (int index : order) {
        sum += probabilityList[index];
        if (r < sum) return index;
    }
    // Reached when the weights sum to r or less, and for an empty list, where 0 is not a valid
    // index.
    return 0;
}

// Removes each drawn element from the caller's list, so no position is drawn twice. When the list
// is null or runs out, the remaining places stay 0: {7, 8} with num 3 ends in 0.
std::vector<std::int32_t> GameMethod::GetRandIntArrayFromList(std::vector<std::int32_t>* list, int num) {
    std::vector<std::int32_t> out(static_cast<std::size_t>(std::max(num, 0)), 0);
    auto& gen = Vantrel::Random::Generator();
    for (int i = 0; i < num; ++i) {
        if (list && !list->empty()) {
            std::uniform_int_distribution<std::size_t> dist(0, list->size() - 1);
            std::size_t k = dist(gen);
            out[static_cast<std::size_t>(i)] = (*list)[k];
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    return out;
}

// Formats its arguments and reads no clock. Hours are folded into the minutes: 1, 5, 9 makes 3909
// seconds and gives "65:09".
std::string GameMethod::GetCurrSystemTime(int hour, int minutes, int seconds) {
    const int total = engine::SatAdd(engine::SatAdd(engine::SatMul(hour, 3600), engine::SatMul(minutes, 60)), seconds);
    int s = total % 60;
    int m = total / 60;
    auto two = [](int n) { return (n <= 9 ? "0" : "") + std::to_string(n); };
    return two(m) + ":" + two(s);
}

}  // namespace GameDefine
