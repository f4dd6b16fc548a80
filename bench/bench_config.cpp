// Start-up cost of the config tables and the speed of id lookups, on the shipped tables.
//   VANTREL_SOURCE_DIR=<repo> build/release/bench/bench_bench_config
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// The shipped resources: from VANTREL_SOURCE_DIR, the working folder, or beside the build tree.
bool UseShippedResources() {
    std::vector<std::filesystem::path> candidates;
    // An unset variable adds no candidate. A set one is tried first, because the loop below stops
    // at the first match.
    if (const char* source = std::getenv("VANTREL_SOURCE_DIR")) candidates.emplace_back(std::filesystem::path(source) / "resources");
    candidates.emplace_back("resources");
    // Passing ec makes the filesystem calls report errors through it instead of throwing, so an
    // unreadable link or path only rules out that candidate.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // From build/release/bench/bench_bench_config, the three steps up from its folder lead to the
    // repo root, then into resources.
    if (!ec) candidates.push_back(exe.parent_path() / "../../../resources");
    for (const auto& dir : candidates) {
        // One known table file marks a usable folder. The result is then SetRoot's own, and later
        // candidates are not tried even if it is false.
        if (std::filesystem::exists(dir / "Config" / "HeroCfg.xml", ec)) return engine::Resources::SetRoot(dir.string());
    }
    return false;
}

void BM_InitAllStartupTables(benchmark::State& state) {
    if (!UseShippedResources()) {
        state.SkipWithError("resources/Config not found; set VANTREL_SOURCE_DIR");
        return;
    }
    engine::Log::SetStderr(false);
    for (auto _ : state) {
        // Emptying the tables stays outside the measured time, so each iteration times Init alone,
        // starting from cleared tables.
        state.PauseTiming();
        ConfigReader::ClearAllTablesForTesting();
        state.ResumeTiming();
        ConfigReader::Init();
    }
    // Read after the loop, so it counts the rows left by the last Init.
    std::size_t rows = ConfigReader::msgXmlInfoDic().size() + ConfigReader::skillManagerInfoDic().size() +
                       ConfigReader::npcXmlInfoDict().size();
    state.counters["msg+skill+npc rows"] = static_cast<double>(rows);
    engine::Log::SetStderr(true);
}
BENCHMARK(BM_InitAllStartupTables)->Unit(benchmark::kMillisecond);

void BM_LookupById(benchmark::State& state) {
    if (!UseShippedResources()) {
        state.SkipWithError("resources/Config not found; set VANTREL_SOURCE_DIR");
        return;
    }
    ConfigReader::ClearAllTablesForTesting();
    ConfigReader::Init();
    // Ids are gathered before timing starts, so the loop asks only for keys that exist.
    std::vector<int> msgIds, npcIds, skillIds;
    for (const auto& [id, msg] : ConfigReader::msgXmlInfoDic()) msgIds.push_back(id);
    for (const auto& [id, npc] : ConfigReader::npcXmlInfoDict()) npcIds.push_back(id);
    for (const auto& [id, skill] : ConfigReader::skillManagerInfoDic()) skillIds.push_back(id);
    // One counter walks all three lists, each wrapping at its own length: with 3 and 5 ids, i = 7
    // picks indexes 1 and 2.
    std::size_t i = 0;
    for (auto _ : state) {
        // Hits of three tables, as a frame of battle and HUD code would make them.
        benchmark::DoNotOptimize(ConfigReader::GetMsgInfo(msgIds[i % msgIds.size()]));
        benchmark::DoNotOptimize(ConfigReader::GetNpcInfo(npcIds[i % npcIds.size()]));
        benchmark::DoNotOptimize(ConfigReader::GetSkillManagerCfg(skillIds[i % skillIds.size()]));
        ++i;
    }
    // Each iteration makes three lookups, so 1000 iterations count as 3000 items and the rate is
    // per single lookup.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 3);
}
BENCHMARK(BM_LookupById);

}  // namespace
