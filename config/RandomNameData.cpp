/*
 * Builds nicknames from three lists of name parts that fill on first access. Instance() runs the
 * load once, LoadNames() spreads each row's attributes over the lists, and GetRandName() draws one
 * entry per list from the shared generator. Each draw advances that generator, so the names depend
 * on the seed and on the number of earlier draws.
 */
#include "config/RandomNameData.h"

#include <chrono>
#include <ctime>
#include <cstdint>

#include <pugixml.hpp>

#include "config/ConfigAssets.h"
#include "config/TableReader.h"
#include "core/Debugger.h"

namespace {

constexpr int kMaxRandomNameSegment = 3;

// The local time in 100-ns ticks since 0001-01-01.
std::int64_t LocalTicks() {
    using namespace std::chrono;
    constexpr std::int64_t kTicksTo1970 = 621355968000000000LL;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // Nanoseconds divided by 100 give ticks, 10,000,000 to the second.
    std::int64_t ticks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // tm_gmtoff is in seconds east of UTC: one hour ahead is 3600, which adds 36,000,000,000
    // ticks.
    return kTicksTo1970 + ticks + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL;
}

}  // namespace

RandomNameData::RandomNameData() : random(static_cast<std::uint32_t>(LocalTicks() & 0xFFFFFFFF)) {}

RandomNameData& RandomNameData::Instance() {
    RandomNameData& self = Vantrel::Singleton<RandomNameData>::Instance();
    if (!self.mRead) {
        // Set before the load, so a load that throws is not tried again and later callers get the
        // instance with the parts read so far.
        self.mRead = true;
        self.LoadNames("Config/RandomName");
    }
    return self;
}

void RandomNameData::LoadNames(std::string_view xmlFilePath) {
    using namespace Vantrel::ConfigXml;
    std::optional<std::string> text = ConfigAssets::LoadTableText(xmlFilePath, /*builtInOnly=*/true);
    if (!text) {
        Debugger::LogError(kMissingFile);
        return;
    }
    pugi::xml_document doc;
    Parse(doc, *text, xmlFilePath);
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "RandomName") return;
    std::vector<std::string>* lists[kMaxRandomNameSegment] = {&randomNameList1, &randomNameList2, &randomNameList3};
    static const char* const kAttributes[kMaxRandomNameSegment] = {"Name1", "Name2", "Name3"};
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) {
            try {
                ThrowNotElement(row, "among the name rows");
            } catch (...) {
                RethrowWithContext(std::string(xmlFilePath) + ": ");
            }
        }
        for (int i = 0; i < kMaxRandomNameSegment; ++i) {
            // A row without one of the attributes skips that list, so the lists may differ in
            // length.
            if (pugi::xml_attribute a = row.attribute(kAttributes[i])) lists[i]->push_back(a.value());
        }
    }
}

std::string RandomNameData::GetRandName() {
    const std::vector<std::string>* lists[kMaxRandomNameSegment] = {&randomNameList1, &randomNameList2,
                                                                     &randomNameList3};
    std::string name;
    for (const auto* list : lists) {
        if (list->empty()) {
            Debugger::LogError("");
            continue;
        }
        // Both bounds are inclusive. The empty check above must come first, since size() - 1 on an
        // empty list would wrap to a huge index.
        std::uniform_int_distribution<std::size_t> pick(0, list->size() - 1);
        name += (*list)[pick(random)];
    }
    return name;
}
