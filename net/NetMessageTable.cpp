#include "net/NetMessageTable.h"

#include <algorithm>
#include <array>

#include "BSToGC.pb.h"
#include "GSToGC.pb.h"
#include "LSToGC.pb.h"
#include "core/Debugger.h"

namespace Vantrel::Network {

namespace {

#define VANTREL_RECEIVED_ID(subject, family, id, cls, handler, read) static_cast<std::int32_t>(family::id),
constexpr std::int32_t kMaxId = std::max({VANTREL_RECEIVED_MESSAGES(VANTREL_RECEIVED_ID)});
#undef VANTREL_RECEIVED_ID

using Rows = std::array<ReceivedRow, NetMessageTable::kReceivedCount>;

// Built before main: the rows hold only the addresses of the classes' default instances,
// and nothing reads the table during static initialisation.
#define VANTREL_RECEIVED_ROW(subject, family, id, cls, handler, read)                                          \
    ReceivedRow{family::id, #id, #family "." #cls, &family::cls::default_instance(), ReceivedSubject::subject, \
                ReceivedRead::read},
Rows g_rows{{VANTREL_RECEIVED_MESSAGES(VANTREL_RECEIVED_ROW)}};
#undef VANTREL_RECEIVED_ROW

// The row index of each id, -1 for none, built by the compiler from the list. The ids of the
// gate, balance-server and login-server families never coincide, so one index keys them all.
#define VANTREL_RECEIVED_ID(subject, family, id, cls, handler, read) static_cast<std::int32_t>(family::id),
constexpr std::array<std::int32_t, NetMessageTable::kReceivedCount> kIds{{VANTREL_RECEIVED_MESSAGES(VANTREL_RECEIVED_ID)}};
#undef VANTREL_RECEIVED_ID
constexpr std::array<std::int16_t, kMaxId + 1> kRowOfId = [] {
    std::array<std::int16_t, kMaxId + 1> t{};
    t.fill(-1);
    for (std::size_t i = 0; i < kIds.size(); ++i) t[static_cast<std::size_t>(kIds[i])] = static_cast<std::int16_t>(i);
    return t;
}();

}  // namespace

ReceivedRow* NetMessageTable::Find(std::int32_t id) {
    if (id < 0 || id > kMaxId) return nullptr;
    const std::int16_t row = kRowOfId[static_cast<std::size_t>(id)];
    return row < 0 ? nullptr : &g_rows[static_cast<std::size_t>(row)];
}

const google::protobuf::Message* NetMessageTable::ReceivedPrototype(std::int32_t id) {
    const ReceivedRow* row = Find(id);
    return row ? row->prototype : nullptr;
}

std::span<const std::int32_t> NetMessageTable::ReceivedIds() { return kIds; }

std::vector<std::int32_t> NetMessageTable::ReceivedIds(std::initializer_list<ReceivedSubject> subjects) {
    std::vector<std::int32_t> ids;
    for (const ReceivedRow& r : g_rows)
        if (std::find(subjects.begin(), subjects.end(), r.subject) != subjects.end()) ids.push_back(r.id);
    return ids;
}

void NetMessageTable::Bind(std::int32_t id, ReceivedRow::Run run) {
    if (ReceivedRow* row = Find(id)) {
        row->run = run;
        // A row bound anew to nothing reports its next frame again.
        row->unboundReported = false;
    }
}

void NetMessageTable::Undecodable(std::int32_t id, const std::string& why) {
    const ReceivedRow* row = Find(id);
    if (row && row->read == ReceivedRead::Raise) throw ProtoDecodeError(why);
    Debugger::LogError("Proto parsing exception: msgid " + std::to_string(id) + " " +
                       (row ? row->className : "an unhandled message") + ": " + why);
}

}  // namespace Vantrel::Network
