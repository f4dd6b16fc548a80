#include "testkit/HostileBodies.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "net/NetCodec.h"

namespace testkit {
namespace {

namespace pb = google::protobuf;
using Field = const pb::FieldDescriptor*;
using Path = std::vector<Field>;

constexpr int kMaxDepth = 4;
constexpr std::int64_t kNoTableId = 987654321;

enum Wire : std::uint32_t { kVarint = 0, kFixed64 = 1, kDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// ------------------------------------------------------------------ wire writing

void PutVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

void PutKey(std::string& out, int number, std::uint32_t wire) {
    PutVarint(out, (static_cast<std::uint64_t>(number) << 3) | wire);
}

void PutFixed32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void PutFixed64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void PutDelimited(std::string& out, int number, const std::string& inner) {
    PutKey(out, number, kDelimited);
    PutVarint(out, inner.size());
    out += inner;
}

// One body a value, each the field holding that value's bits (32 for a float, 64 for a double).
template <class Out, class Float, std::size_t N>
void PutFloats(Out& out, int number, const std::pair<const char*, Float> (&values)[N]) {
    for (const auto& [what, v] : values) {
        std::string b;
        if constexpr (sizeof(Float) == 4) {
            PutKey(b, number, kFixed32);
            std::uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            PutFixed32(b, bits);
        } else {
            PutKey(b, number, kFixed64);
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            PutFixed64(b, bits);
        }
        out.push_back({what, b});
    }
}

std::uint32_t WireOf(Field f) { return Vantrel::Network::NetCodec::WireTypeOf(f); }

bool IsRecord(Field f) { return f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE; }

// The id member that every message carries as field 1; the client never reads it.
bool IsIdMember(Field f) {
    if (f->cpp_type() != pb::FieldDescriptor::CPPTYPE_ENUM) return false;
    const std::string& name = f->enum_type()->name();
    return name == "MsgID" || name == "MsgNum";
}

// Fields whose name says they identify something: in long lists they count up row by row.
bool IsIdLike(Field f) {
    switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
        case pb::FieldDescriptor::CPPTYPE_INT64:
        case pb::FieldDescriptor::CPPTYPE_UINT32:
        case pb::FieldDescriptor::CPPTYPE_UINT64: break;
        default: return false;
    }
    std::string lower = f->name();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("id") != std::string::npos || lower.find("guid") != std::string::npos;
}

std::string PathName(const Path& path) {
    std::string out;
    for (Field f : path) {
        if (!out.empty()) out += '.';
        out += f->name();
    }
    return out.empty() ? "<body>" : out;
}

// One occurrence of a scalar field holding an integer, as its own wire form writes it.
std::string IntegerValue(Field f, std::int64_t v) {
    std::string out;
    PutKey(out, f->number(), WireOf(f));
    switch (f->type()) {
        case pb::FieldDescriptor::TYPE_SINT32:
        case pb::FieldDescriptor::TYPE_SINT64:
            PutVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
            break;
        case pb::FieldDescriptor::TYPE_FIXED32:
        case pb::FieldDescriptor::TYPE_SFIXED32: PutFixed32(out, static_cast<std::uint32_t>(v)); break;
        case pb::FieldDescriptor::TYPE_FIXED64:
        case pb::FieldDescriptor::TYPE_SFIXED64: PutFixed64(out, static_cast<std::uint64_t>(v)); break;
        default: PutVarint(out, static_cast<std::uint64_t>(v)); break;  // negatives take ten bytes
    }
    return out;
}

struct LeafValue {
    std::string what;
    std::string bytes;  // key and value
};

std::string InvalidUtf8() {
    // A lone continuation byte, bytes that never occur, a cut sequence, an encoded surrogate,
    // an overlong slash and a code point past the last one.
    static const char kBytes[] = "bad\x80 \xff\xfe \xc3( \xed\xa0\x80 \xc0\xaf \xf4\x90\x80\x80 end \xe4\xb8";
    return std::string(kBytes, sizeof kBytes - 1);
}

std::vector<LeafValue> ExtremesOf(Field f) {
    std::vector<LeafValue> out;
    auto integer = [&](const char* what, std::int64_t v) { out.push_back({what, IntegerValue(f, v)}); };
    switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            integer("0", 0);
            integer("-1", -1);
            integer("least int32", std::numeric_limits<std::int32_t>::min());
            integer("greatest int32", std::numeric_limits<std::int32_t>::max());
            integer("no table's id", kNoTableId);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            integer("0", 0);
            integer("greatest uint32", std::numeric_limits<std::uint32_t>::max());
            integer("greatest int32 + 1", std::int64_t{1} << 31);
            integer("no table's id", kNoTableId);
            integer("-1 (ten bytes)", -1);
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            integer("0", 0);
            integer("-1", -1);
            integer("least int64", std::numeric_limits<std::int64_t>::min());
            integer("greatest int64", std::numeric_limits<std::int64_t>::max());
            integer("no table's id", kNoTableId);
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            integer("0", 0);
            integer("greatest uint64", -1);
            integer("greatest int64", std::numeric_limits<std::int64_t>::max());
            integer("least int64 as uint64", std::numeric_limits<std::int64_t>::min());
            integer("no table's id", kNoTableId);
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            integer("false", 0);
            integer("true", 1);
            integer("varint 2", 2);
            integer("greatest uint64", -1);
            break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT: {
            const std::pair<const char*, float> values[] = {
                {"0", 0.0f},
                {"-1", -1.0f},
                {"NaN", std::numeric_limits<float>::quiet_NaN()},
                {"+inf", std::numeric_limits<float>::infinity()},
                {"-inf", -std::numeric_limits<float>::infinity()},
                {"greatest float", std::numeric_limits<float>::max()},
                {"least float", std::numeric_limits<float>::lowest()},
                {"least denormal", std::numeric_limits<float>::denorm_min()},
            };
            PutFloats(out, f->number(), values);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: {
            const std::pair<const char*, double> values[] = {
                {"0", 0.0},
                {"-1", -1.0},
                {"NaN", std::numeric_limits<double>::quiet_NaN()},
                {"+inf", std::numeric_limits<double>::infinity()},
                {"-inf", -std::numeric_limits<double>::infinity()},
                {"greatest double", std::numeric_limits<double>::max()},
                {"least double", std::numeric_limits<double>::lowest()},
            };
            PutFloats(out, f->number(), values);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_STRING: {
            static const char kControl[] = "a\0b\t\r\n\x1b[2J%s%n{0}{";
            std::string wide;
            for (int i = 0; i < 21845; ++i) wide += "\xe4\xb8\xad";  // 64 KiB of a three-byte character
            const std::pair<const char*, std::string> values[] = {
                {"empty", ""},
                {"64 KiB", std::string(64 * 1024, 'W')},
                {"64 KiB of three-byte characters", wide},
                {"invalid UTF-8", InvalidUtf8()},
                {"64 KiB of invalid UTF-8", std::string(64 * 1024, '\xff')},
                {"64 KiB of opening brackets", std::string(64 * 1024, '[')},
                {"control and format characters", std::string(kControl, sizeof kControl - 1)},
            };
            for (const auto& [what, v] : values) {
                std::string b;
                PutDelimited(b, f->number(), v);
                out.push_back({what, b});
            }
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
    return out;
}

// The same field under every other wire type, and a group that is never closed.
std::vector<LeafValue> WrongWireTypes(Field f) {
    std::vector<LeafValue> out;
    const std::uint32_t own = WireOf(f);
    for (std::uint32_t wire : {kVarint, kFixed64, kDelimited, kFixed32, kStartGroup}) {
        if (wire == own) continue;
        std::string b;
        PutKey(b, f->number(), wire);
        switch (wire) {
            case kVarint: PutVarint(b, 1); break;
            case kFixed64: PutFixed64(b, 0x0101010101010101ull); break;
            case kDelimited:
                PutVarint(b, 3);
                b += "abc";
                break;
            case kFixed32: PutFixed32(b, 0x01010101u); break;
            case kStartGroup: PutKey(b, f->number(), kEndGroup); break;
            default: break;
        }
        out.push_back({"as wire type " + std::to_string(wire), b});
    }
    return out;
}

// ------------------------------------------------------------------ messages

std::unique_ptr<pb::Message> NewOf(const pb::Descriptor* type) {
    const pb::Message* proto = pb::MessageFactory::generated_factory()->GetPrototype(type);
    return std::unique_ptr<pb::Message>(proto->New());
}

// Small ordinary values in every field, two rows in every list, records down to a depth.
void Fill(pb::Message& m, int depth) {
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        Field f = d->field(i);
        if (IsIdMember(f)) continue;
        const int count = f->is_repeated() ? 2 : 1;
        for (int k = 0; k < count; ++k) {
            const int v = k + 1;
            switch (f->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_INT32:
                    f->is_repeated() ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
                    break;
                case pb::FieldDescriptor::CPPTYPE_INT64:
                    f->is_repeated() ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
                    break;
                case pb::FieldDescriptor::CPPTYPE_UINT32:
                    f->is_repeated() ? r->AddUInt32(&m, f, v) : r->SetUInt32(&m, f, v);
                    break;
                case pb::FieldDescriptor::CPPTYPE_UINT64:
                    f->is_repeated() ? r->AddUInt64(&m, f, v) : r->SetUInt64(&m, f, v);
                    break;
                case pb::FieldDescriptor::CPPTYPE_FLOAT:
                    f->is_repeated() ? r->AddFloat(&m, f, v) : r->SetFloat(&m, f, v);
                    break;
                case pb::FieldDescriptor::CPPTYPE_DOUBLE:
                    f->is_repeated() ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
                    break;
                case pb::FieldDescriptor::CPPTYPE_BOOL:
                    f->is_repeated() ? r->AddBool(&m, f, true) : r->SetBool(&m, f, true);
                    break;
                case pb::FieldDescriptor::CPPTYPE_ENUM:
                    f->is_repeated() ? r->AddEnum(&m, f, f->default_value_enum())
                                     : r->SetEnum(&m, f, f->default_value_enum());
                    break;
                case pb::FieldDescriptor::CPPTYPE_STRING: {
                    const std::string text = "Ab" + std::to_string(v);
                    f->is_repeated() ? r->AddString(&m, f, text) : r->SetString(&m, f, text);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                    if (depth >= kMaxDepth) break;
                    Fill(f->is_repeated() ? *r->AddMessage(&m, f) : *r->MutableMessage(&m, f), depth + 1);
                    break;
            }
        }
    }
}

// The seed's fields over the filled message: its lists replace the filled rows (each of its
// rows filled in where it is silent), its records are laid over the filled ones.
void Overlay(pb::Message& m, const pb::Message& seed, int depth) {
    const pb::Reflection* r = m.GetReflection();
    const pb::Reflection* sr = seed.GetReflection();
    std::vector<Field> set;
    sr->ListFields(seed, &set);
    for (Field f : set) {
        if (!IsRecord(f)) {
            if (f->is_repeated()) r->ClearField(&m, f);
            // The one field, through a copy of the seed holding only it.
            auto scratch = std::unique_ptr<pb::Message>(seed.New());
            scratch->CopyFrom(seed);
            std::vector<Field> all;
            scratch->GetReflection()->ListFields(*scratch, &all);
            for (Field other : all)
                if (other != f) scratch->GetReflection()->ClearField(scratch.get(), other);
            m.MergeFrom(*scratch);
            continue;
        }
        if (f->is_repeated()) {
            r->ClearField(&m, f);
            for (int i = 0; i < sr->FieldSize(seed, f); ++i) {
                pb::Message* row = r->AddMessage(&m, f);
                Fill(*row, depth + 1);
                Overlay(*row, sr->GetRepeatedMessage(seed, f, i), depth + 1);
            }
        } else {
            Overlay(*r->MutableMessage(&m, f), sr->GetMessage(seed, f), depth + 1);
        }
    }
}

std::unique_ptr<pb::Message> Baseline(const pb::Descriptor* type, const HostileOptions& o) {
    auto m = NewOf(type);
    Fill(*m, 1);
    if (o.seed && o.seed->GetDescriptor() == type) Overlay(*m, *o.seed, 1);
    return m;
}

// Every path from the class down to a field, records first; no record type twice on a path.
void WalkPaths(const pb::Descriptor* d, Path& path, std::vector<Path>& out) {
    for (int i = 0; i < d->field_count(); ++i) {
        Field f = d->field(i);
        path.push_back(f);
        out.push_back(path);
        if (IsRecord(f) && static_cast<int>(path.size()) < kMaxDepth) {
            const pb::Descriptor* child = f->message_type();
            bool cycle = child == d;
            for (Field p : path)
                if (p->containing_type() == child) cycle = true;
            if (!cycle) WalkPaths(child, path, out);
        }
        path.pop_back();
    }
}

std::vector<Path> PathsOf(const pb::Descriptor* type) {
    std::vector<Path> out;
    Path path;
    WalkPaths(type, path, out);
    return out;
}

bool Pinned(const Path& path, const HostileOptions& o) {
    const std::string name = PathName(path);
    for (const std::string& p : o.pinned)
        if (name == p || name.rfind(p + ".", 0) == 0) return true;
    return false;
}

// The message's encoding with the record reached through `records` written by `inner`:
// through a singular record the record is written again (the copy replaces it), through a
// list a new row is added (the first row's fields as `inner` writes them).
std::string EncodeAt(const pb::Message& m, const Path& records, std::size_t at,
                     const std::function<std::string(const pb::Message&)>& inner) {
    if (at >= records.size()) return inner(m);
    Field f = records[at];
    const pb::Reflection* r = m.GetReflection();
    std::unique_ptr<pb::Message> empty;
    const pb::Message* sub = nullptr;
    if (f->is_repeated()) {
        if (r->FieldSize(m, f) > 0) sub = &r->GetRepeatedMessage(m, f, 0);
    } else if (r->HasField(m, f)) {
        sub = &r->GetMessage(m, f);
    }
    if (!sub) {
        empty = NewOf(f->message_type());
        sub = empty.get();
    }
    const std::string below = EncodeAt(*sub, records, at + 1, inner);
    std::string out;
    if (f->is_repeated()) {
        out = m.SerializeAsString();
    } else {
        auto copy = std::unique_ptr<pb::Message>(m.New());
        copy->CopyFrom(m);
        copy->GetReflection()->ClearField(copy.get(), f);
        out = copy->SerializeAsString();
    }
    PutDelimited(out, f->number(), below);
    return out;
}

// The message with `tail` (one field occurrence) added to the record that holds the path's
// last field.
std::string EncodeWith(const pb::Message& m, const Path& path, const std::string& tail) {
    const Path records(path.begin(), path.end() - 1);
    return EncodeAt(m, records, 0, [&](const pb::Message& holder) { return holder.SerializeAsString() + tail; });
}

// The message without the record at the end of the path (in the first row of any list on it).
std::string EncodeWithout(const pb::Message& base, const Path& path) {
    auto copy = std::unique_ptr<pb::Message>(base.New());
    copy->CopyFrom(base);
    pb::Message* m = copy.get();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const pb::Reflection* r = m->GetReflection();
        if (path[i]->is_repeated()) {
            if (r->FieldSize(*m, path[i]) == 0) return {};
            m = r->MutableRepeatedMessage(m, path[i], 0);
        } else {
            if (!r->HasField(*m, path[i])) return {};
            m = r->MutableMessage(m, path[i]);
        }
    }
    if (!m->GetReflection()->HasField(*m, path.back())) return {};
    m->GetReflection()->ClearField(m, path.back());
    return copy->SerializeAsString();
}

// Every number of the message (in every row) set to one value of its own type's range.
enum class Corner { Zero, MinusOne, Least, Greatest };

void SetEveryNumber(pb::Message& m, Corner c) {
    const pb::Descriptor* d = m.GetDescriptor();
    const pb::Reflection* r = m.GetReflection();
    auto pick = [c](auto least, auto greatest) -> decltype(least) {
        switch (c) {
            case Corner::Zero: return 0;
            case Corner::MinusOne: return static_cast<decltype(least)>(-1);
            case Corner::Least: return least;
            case Corner::Greatest: return greatest;
        }
        return 0;
    };
    for (int i = 0; i < d->field_count(); ++i) {
        Field f = d->field(i);
        const int n = f->is_repeated() ? r->FieldSize(m, f) : (r->HasField(m, f) ? 1 : 0);
        for (int k = 0; k < n; ++k) {
            switch (f->cpp_type()) {
                case pb::FieldDescriptor::CPPTYPE_INT32: {
                    const auto v = pick(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
                    f->is_repeated() ? r->SetRepeatedInt32(&m, f, k, v) : r->SetInt32(&m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_INT64: {
                    const auto v = pick(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
                    f->is_repeated() ? r->SetRepeatedInt64(&m, f, k, v) : r->SetInt64(&m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_UINT32: {
                    const auto v = pick(std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max());
                    f->is_repeated() ? r->SetRepeatedUInt32(&m, f, k, v) : r->SetUInt32(&m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_UINT64: {
                    const auto v = pick(std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
                    f->is_repeated() ? r->SetRepeatedUInt64(&m, f, k, v) : r->SetUInt64(&m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_FLOAT: {
                    const auto v = pick(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
                    f->is_repeated() ? r->SetRepeatedFloat(&m, f, k, v) : r->SetFloat(&m, f, v);
                    break;
                }
                case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                    SetEveryNumber(f->is_repeated() ? *r->MutableRepeatedMessage(&m, f, k) : *r->MutableMessage(&m, f),
                                   c);
                    break;
                default: break;
            }
        }
    }
}

// ------------------------------------------------------------------ long lists

// The record or value that the rows of a list repeat: the baseline's first row, or a filled one.
struct RowTemplate {
    std::string fixed;                  // the row's fields that stay the same
    std::vector<std::pair<Field, std::int64_t>> counting;  // id-like fields and their first value
};

std::int64_t IntegerOf(const pb::Message& m, Field f) {
    const pb::Reflection* r = m.GetReflection();
    switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: return r->GetInt32(m, f);
        case pb::FieldDescriptor::CPPTYPE_INT64: return r->GetInt64(m, f);
        case pb::FieldDescriptor::CPPTYPE_UINT32: return r->GetUInt32(m, f);
        case pb::FieldDescriptor::CPPTYPE_UINT64: return static_cast<std::int64_t>(r->GetUInt64(m, f));
        default: return 0;
    }
}

// Levels of thinning when the rows do not fit a frame: everything, no texts, only the ids,
// an empty row.
RowTemplate RecordRow(const pb::Message& row, int thinning) {
    RowTemplate t;
    auto copy = std::unique_ptr<pb::Message>(row.New());
    copy->CopyFrom(row);
    const pb::Descriptor* d = copy->GetDescriptor();
    const pb::Reflection* r = copy->GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        Field f = d->field(i);
        if (!f->is_repeated() && IsIdLike(f)) {
            const std::int64_t first = r->HasField(*copy, f) ? IntegerOf(*copy, f) : 1;
            if (thinning < 3) t.counting.emplace_back(f, first);
            r->ClearField(copy.get(), f);
            continue;
        }
        const bool text = f->cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING || IsRecord(f) || f->is_repeated();
        if (thinning >= 2 || (thinning == 1 && text)) r->ClearField(copy.get(), f);
    }
    t.fixed = copy->SerializeAsString();
    return t;
}

// The value of an integer field without its key, as its wire form writes it.
void PutIntegerValue(std::string& out, Field f, std::int64_t v) {
    switch (f->type()) {
        case pb::FieldDescriptor::TYPE_SINT32:
        case pb::FieldDescriptor::TYPE_SINT64:
            PutVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
            break;
        case pb::FieldDescriptor::TYPE_FIXED32:
        case pb::FieldDescriptor::TYPE_SFIXED32: PutFixed32(out, static_cast<std::uint32_t>(v)); break;
        case pb::FieldDescriptor::TYPE_FIXED64:
        case pb::FieldDescriptor::TYPE_SFIXED64: PutFixed64(out, static_cast<std::uint64_t>(v)); break;
        default: PutVarint(out, static_cast<std::uint64_t>(v)); break;
    }
}

// Writes a varint at `p`, returns the end; a varint takes at most ten bytes.
char* WriteVarint(char* p, std::uint64_t v) {
    while (v >= 0x80) {
        *p++ = static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<char>(v);
    return p;
}

// The rows are written straight into one buffer: a list of 100,000 rows is a few megabytes
// written byte by byte, which the sanitizer build does slowly through string appends.
std::string Rows(Field list, const RowTemplate& t, int rows, bool distinct) {
    struct Counting {
        std::string key;
        Field field;
        std::int64_t first;
    };
    std::vector<Counting> counting;
    for (const auto& [f, first] : t.counting) {
        std::string k;
        PutKey(k, f->number(), WireOf(f));
        counting.push_back({k, f, first});
    }
    std::string listKey;
    PutKey(listKey, list->number(), kDelimited);
    std::size_t most = listKey.size() + 10 + t.fixed.size();
    for (const Counting& c : counting) most += c.key.size() + 10;
    std::string out(most * static_cast<std::size_t>(rows), '\0');
    std::vector<char> row(most);
    char* w = out.data();
    for (int i = 0; i < rows; ++i) {
        char* r = row.data();
        std::memcpy(r, t.fixed.data(), t.fixed.size());
        r += t.fixed.size();
        for (const Counting& c : counting) {
            std::memcpy(r, c.key.data(), c.key.size());
            r += c.key.size();
            const std::int64_t v = distinct ? c.first + i : c.first;
            switch (c.field->type()) {
                case pb::FieldDescriptor::TYPE_SINT32:
                case pb::FieldDescriptor::TYPE_SINT64:
                    r = WriteVarint(r, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
                    break;
                case pb::FieldDescriptor::TYPE_FIXED32:
                case pb::FieldDescriptor::TYPE_SFIXED32: {
                    const auto u = static_cast<std::uint32_t>(v);
                    for (int b = 0; b < 4; ++b) *r++ = static_cast<char>((u >> (8 * b)) & 0xff);
                    break;
                }
                case pb::FieldDescriptor::TYPE_FIXED64:
                case pb::FieldDescriptor::TYPE_SFIXED64: {
                    const auto u = static_cast<std::uint64_t>(v);
                    for (int b = 0; b < 8; ++b) *r++ = static_cast<char>((u >> (8 * b)) & 0xff);
                    break;
                }
                default: r = WriteVarint(r, static_cast<std::uint64_t>(v)); break;
            }
        }
        const std::size_t length = static_cast<std::size_t>(r - row.data());
        std::memcpy(w, listKey.data(), listKey.size());
        w += listKey.size();
        w = WriteVarint(w, length);
        std::memcpy(w, row.data(), length);
        w += length;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

std::string ScalarRows(Field list, std::int64_t first, int rows, bool distinct) {
    std::string out;
    for (int i = 0; i < rows; ++i) {
        if (list->cpp_type() == pb::FieldDescriptor::CPPTYPE_STRING) {
            PutDelimited(out, list->number(), "Ab" + std::to_string(distinct ? i : 0));
        } else if (list->cpp_type() == pb::FieldDescriptor::CPPTYPE_FLOAT) {
            std::string b;
            PutKey(b, list->number(), kFixed32);
            const float v = static_cast<float>(distinct ? first + i : first);
            std::uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            PutFixed32(b, bits);
            out += b;
        } else {
            PutKey(out, list->number(), WireOf(list));
            PutIntegerValue(out, list, distinct ? first + i : first);
        }
    }
    return out;
}

// The container record of the list at the end of the path, in the baseline (first rows).
const pb::Message* ContainerOf(const pb::Message& base, const Path& path, std::unique_ptr<pb::Message>& keep) {
    const pb::Message* m = &base;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const pb::Reflection* r = m->GetReflection();
        const pb::Message* next = nullptr;
        if (path[i]->is_repeated()) {
            if (r->FieldSize(*m, path[i]) > 0) next = &r->GetRepeatedMessage(*m, path[i], 0);
        } else if (r->HasField(*m, path[i])) {
            next = &r->GetMessage(*m, path[i]);
        }
        if (!next) {
            keep = NewOf(path[i]->message_type());
            Fill(*keep, static_cast<int>(i) + 2);
            next = keep.get();
        }
        m = next;
    }
    return m;
}

}  // namespace

std::string PlausibleBody(const pb::Descriptor* type, const HostileOptions& options) {
    return Baseline(type, options)->SerializeAsString();
}

std::vector<HostileBody> HostileBodies(const pb::Descriptor* type, const HostileOptions& o) {
    std::vector<HostileBody> out;
    const auto base = Baseline(type, o);
    const std::string plain = base->SerializeAsString();
    out.push_back({"plausible", plain});
    out.push_back({"empty body", ""});

    // Cut short at a few points.
    std::vector<std::size_t> cuts;
    for (std::size_t c : {std::size_t{1}, plain.size() / 4, plain.size() / 2, plain.size() * 3 / 4, plain.size() - 1})
        if (c > 0 && c < plain.size() && std::find(cuts.begin(), cuts.end(), c) == cuts.end()) cuts.push_back(c);
    for (std::size_t c : cuts)
        out.push_back({"cut to " + std::to_string(c) + " of " + std::to_string(plain.size()) + " bytes", plain.substr(0, c)});

    // Garbage: the same for every run, so a failure can be replayed.
    std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(type->full_name())));
    for (std::size_t n : {std::size_t{5}, std::size_t{64}, std::size_t{1000}}) {
        std::string g(n, '\0');
        for (char& c : g) c = static_cast<char>(random() & 0xff);
        out.push_back({std::to_string(n) + " random bytes", g});
    }
    out.push_back({"a varint that never ends", plain + std::string(12, '\xff')});
    out.push_back({"field number 0", plain + std::string("\x00\x01", 2)});
    {
        std::string b = plain;
        PutKey(b, (1 << 29) - 1, kVarint);
        PutVarint(b, 7);
        out.push_back({"the greatest field number", b});
    }
    {
        std::string b = plain;
        PutKey(b, 1 + type->field(type->field_count() - 1)->number(), kDelimited);
        PutVarint(b, 1000);
        b += "xy";
        out.push_back({"a length past the end", b});
        std::string huge = plain;
        PutKey(huge, 1 + type->field(type->field_count() - 1)->number(), kDelimited);
        PutVarint(huge, 0xffffffffffull);
        out.push_back({"a length of a terabyte", huge});
    }
    {
        std::string b = plain;
        PutKey(b, 1, kEndGroup);
        out.push_back({"a group end without its start", b});
        std::string w6 = plain, w7 = plain;
        PutKey(w6, 1, 6);
        PutKey(w7, 1, 7);
        out.push_back({"wire type 6", w6});
        out.push_back({"wire type 7", w7});
    }

    // Every number of the message at once at the corners of its type.
    const std::pair<const char*, Corner> corners[] = {{"every number 0", Corner::Zero},
                                                      {"every number -1", Corner::MinusOne},
                                                      {"every number at its least", Corner::Least},
                                                      {"every number at its greatest", Corner::Greatest}};
    for (const auto& [what, c] : corners) {
        auto copy = std::unique_ptr<pb::Message>(base->New());
        copy->CopyFrom(*base);
        SetEveryNumber(*copy, c);
        out.push_back({what, copy->SerializeAsString()});
    }

    // Field by field: its extremes, its other wire types; a record absent.
    for (const Path& path : PathsOf(type)) {
        if (Pinned(path, o)) continue;
        Field leaf = path.back();
        const std::string name = PathName(path);
        if (IsRecord(leaf)) {
            if (!leaf->is_repeated()) {
                std::string without = EncodeWithout(*base, path);
                if (!without.empty() || path.size() == 1) out.push_back({name + " absent", without});
            }
        } else {
            for (const LeafValue& v : ExtremesOf(leaf)) out.push_back({name + " = " + v.what, EncodeWith(*base, path, v.bytes)});
        }
        for (const LeafValue& v : WrongWireTypes(leaf)) out.push_back({name + " " + v.what, EncodeWith(*base, path, v.bytes)});
    }
    return out;
}

std::vector<std::string> HostileListPaths(const pb::Descriptor* type) {
    std::vector<std::string> out;
    for (const Path& path : PathsOf(type))
        if (path.back()->is_repeated() && !IsIdMember(path.back())) out.push_back(PathName(path));
    return out;
}

std::vector<HostileBody> HostileLists(const pb::Descriptor* type, const std::string& listPath, const HostileOptions& o) {
    std::vector<HostileBody> out;
    const std::vector<Path> paths = PathsOf(type);
    const Path* path = nullptr;
    for (const Path& p : paths)
        if (PathName(p) == listPath) path = &p;
    if (!path || !path->back()->is_repeated()) return out;
    Field list = path->back();
    const auto base = Baseline(type, o);
    std::unique_ptr<pb::Message> kept;
    const pb::Message* container = ContainerOf(*base, *path, kept);
    const pb::Reflection* r = container->GetReflection();
    const Path records(path->begin(), path->end() - 1);
    // The record that holds the list, as the baseline has it, with the rows in place of its own.
    auto holderWith = [&](const std::string& rows) {
        return EncodeAt(*base, records, 0, [&](const pb::Message& holder) {
            auto bare = std::unique_ptr<pb::Message>(holder.New());
            bare->CopyFrom(holder);
            bare->GetReflection()->ClearField(bare.get(), list);
            return bare->SerializeAsString() + rows;
        });
    };

    for (bool distinct : {true, false}) {
        std::string bytes, shape;
        if (IsRecord(list)) {
            std::unique_ptr<pb::Message> filled;
            const pb::Message* row = nullptr;
            if (r->FieldSize(*container, list) > 0) {
                row = &r->GetRepeatedMessage(*container, list, 0);
            } else {
                filled = NewOf(list->message_type());
                Fill(*filled, static_cast<int>(path->size()) + 1);
                row = filled.get();
            }
            static const char* const kShapes[] = {"", ", without texts", ", ids only", ", empty rows"};
            for (int thinning = 0; thinning < 4; ++thinning) {
                bytes = holderWith(Rows(list, RecordRow(*row, thinning), o.rows, distinct));
                shape = kShapes[thinning];
                if (bytes.size() <= o.maxBody) break;
            }
        } else {
            std::int64_t first = 1;
            if (r->FieldSize(*container, list) > 0) {
                switch (list->cpp_type()) {
                    case pb::FieldDescriptor::CPPTYPE_INT32: first = r->GetRepeatedInt32(*container, list, 0); break;
                    case pb::FieldDescriptor::CPPTYPE_INT64: first = r->GetRepeatedInt64(*container, list, 0); break;
                    case pb::FieldDescriptor::CPPTYPE_UINT32: first = r->GetRepeatedUInt32(*container, list, 0); break;
                    case pb::FieldDescriptor::CPPTYPE_UINT64:
                        first = static_cast<std::int64_t>(r->GetRepeatedUInt64(*container, list, 0));
                        break;
                    case pb::FieldDescriptor::CPPTYPE_ENUM: first = r->GetRepeatedEnumValue(*container, list, 0); break;
                    default: break;
                }
            }
            bytes = holderWith(ScalarRows(list, first, o.rows, distinct));
        }
        out.push_back({listPath + " with " + std::to_string(o.rows) + (distinct ? " distinct rows" : " equal rows") + shape,
                       bytes, true});
    }
    return out;
}

}  // namespace testkit
