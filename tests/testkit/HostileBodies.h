#pragma once
// Message bodies a hostile or broken server could send in place of one message class, built
// from the class's own description (field by field, record by record) so that every class
// gets the same treatment without a hand-written case:
//   - broken encodings: the body cut short, fields under another wire type, garbage bytes;
//   - every number at the ends of its type (0, -1, the least and greatest values, a value no
//     table holds), every text empty, 64 KiB long or invalid UTF-8, floats not a number;
//   - every list (of records or of numbers) with 100,000 rows.
// Each variant starts from a plausible message (small values everywhere, with what the caller
// gives laid over them) and changes one thing, so a fault names the field and the value.
#include <cstddef>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

namespace testkit {

struct HostileBody {
    std::string what;   // e.g. "info.nickname = invalid UTF-8"
    std::string bytes;  // the body, without the frame header
    bool heavy = false;  // a list of many rows: worth sending on its own
};

struct HostileOptions {
    // The plausible message the variants start from: every field holds a small value, every
    // list two rows, and the seed's fields (ids that matter, say) are laid over them.
    const google::protobuf::Message* seed = nullptr;
    // Fields (dotted paths such as "info.obj_type") that keep the seed's value in every
    // variant: for fields whose ordinary values take the client somewhere else on purpose.
    std::vector<std::string> pinned;
    // Rows of the long lists.
    int rows = 100000;
    // The largest body a frame carries (the client's receive limit less the header).
    std::size_t maxBody = 2 * 1024 * 1024 - 8;
};

// Every variant except the long lists, which HostileLists builds one at a time.
std::vector<HostileBody> HostileBodies(const google::protobuf::Descriptor* type, const HostileOptions& options = {});

// The paths of the lists of a class ("info", "info.goods"), and the long variants of one of
// them: distinct rows (the id-like fields count up) and one row repeated.
std::vector<std::string> HostileListPaths(const google::protobuf::Descriptor* type);
std::vector<HostileBody> HostileLists(const google::protobuf::Descriptor* type, const std::string& path,
                                      const HostileOptions& options = {});

// The plausible message the variants start from (the seed, or the filled-in message).
std::string PlausibleBody(const google::protobuf::Descriptor* type, const HostileOptions& options = {});

}  // namespace testkit
