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

Rows& AllRows() {
#define VANTREL_RECEIVED_ROW(subject, family, id, cls, handler, read)                            \
    ReceivedRow{family::id, #id, #family "." #cls, &family::cls::default_instance(), ReceivedSubject::subject, \
                ReceivedRead::read},
    static Rows rows{{VANTREL_RECEIVED_MESSAGES(VANTREL_RECEIVED_ROW)}};
#undef VANTREL_RECEIVED_ROW
    return rows;
}

// The rows by id. The ids of the gate, balance-server and login-server families never
// coincide, so one index keys them all.
const std::array<ReceivedRow*, kMaxId + 1>& ById() {
    static const auto* const table = [] {
        auto* t = new std::array<ReceivedRow*, kMaxId + 1>{};
        for (ReceivedRow& r : AllRows()) (*t)[static_cast<std::size_t>(r.id)] = &r;
        return t;
    }();
    return *table;
}

const std::array<std::int32_t, NetMessageTable::kReceivedCount>& Ids() {
    static const auto* const ids = [] {
        auto* t = new std::array<std::int32_t, NetMessageTable::kReceivedCount>{};
        for (std::size_t i = 0; i < t->size(); ++i) (*t)[i] = AllRows()[i].id;
        return t;
    }();
    return *ids;
}

}  // namespace

ReceivedRow* NetMessageTable::Find(std::int32_t id) {
    if (id < 0 || id > kMaxId) return nullptr;
    return ById()[static_cast<std::size_t>(id)];
}

const google::protobuf::Message* NetMessageTable::ReceivedPrototype(std::int32_t id) {
    const ReceivedRow* row = Find(id);
    return row ? row->prototype : nullptr;
}

std::span<const std::int32_t> NetMessageTable::ReceivedIds() { return Ids(); }

std::vector<std::int32_t> NetMessageTable::ReceivedIds(std::initializer_list<ReceivedSubject> subjects) {
    std::vector<std::int32_t> ids;
    for (const ReceivedRow& r : AllRows())
        if (std::find(subjects.begin(), subjects.end(), r.subject) != subjects.end()) ids.push_back(r.id);
    return ids;
}

void NetMessageTable::Bind(std::int32_t id, ReceivedRow::Run run) {
    if (ReceivedRow* row = Find(id)) row->run = run;
}

void NetMessageTable::Undecodable(std::int32_t id, const std::string& why) {
    const ReceivedRow* row = Find(id);
    if (row && row->read == ReceivedRead::Raise) throw ProtoDecodeError(why);
    Debugger::LogError("Proto parsing exception: msgid " + std::to_string(id) + " " +
                       (row ? row->className : "an unhandled message") + ": " + why);
}

}  // namespace Vantrel::Network
