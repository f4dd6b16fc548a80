#include "net/NetCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "net/ClassCodecs.h"
#include "net/NetFrameBuffer.h"
#include "net/RawEnumFields.h"

namespace Vantrel::Network {

namespace pb = google::protobuf;

namespace {

// ---------------------------------------------------------------------------------------
// Writing

void StripMessage(pb::Message& msg) {
    const pb::Reflection* r = msg.GetReflection();
    std::vector<const pb::FieldDescriptor*> fields;
    r->ListFields(msg, &fields);
    for (const pb::FieldDescriptor* f : fields) {
        if (f->is_repeated()) {
            if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
                const int n = r->FieldSize(msg, f);
                for (int i = 0; i < n; ++i) StripMessage(*r->MutableRepeatedMessage(&msg, f, i));
            }
            continue;  // scalar list elements are written whatever their value
        }
        bool isDefault = false;
        switch (f->cpp_type()) {
            case pb::FieldDescriptor::CPPTYPE_INT32: isDefault = r->GetInt32(msg, f) == f->default_value_int32(); break;
            case pb::FieldDescriptor::CPPTYPE_INT64: isDefault = r->GetInt64(msg, f) == f->default_value_int64(); break;
            case pb::FieldDescriptor::CPPTYPE_UINT32: isDefault = r->GetUInt32(msg, f) == f->default_value_uint32(); break;
            case pb::FieldDescriptor::CPPTYPE_UINT64: isDefault = r->GetUInt64(msg, f) == f->default_value_uint64(); break;
            case pb::FieldDescriptor::CPPTYPE_FLOAT: isDefault = r->GetFloat(msg, f) == f->default_value_float(); break;
            case pb::FieldDescriptor::CPPTYPE_DOUBLE: isDefault = r->GetDouble(msg, f) == f->default_value_double(); break;
            case pb::FieldDescriptor::CPPTYPE_BOOL: isDefault = r->GetBool(msg, f) == f->default_value_bool(); break;
            case pb::FieldDescriptor::CPPTYPE_ENUM:
                isDefault = r->GetEnumValue(msg, f) == f->default_value_enum()->number();
                break;
            case pb::FieldDescriptor::CPPTYPE_STRING: {
                std::string scratch;
                isDefault = r->GetStringReference(msg, f, &scratch) == f->default_value_string();
                break;
            }
            case pb::FieldDescriptor::CPPTYPE_MESSAGE:
                StripMessage(*r->MutableMessage(&msg, f));  // a present record stays present
                break;
        }
        if (isDefault) r->ClearField(&msg, f);
    }
}

// ---------------------------------------------------------------------------------------
// Reading rules, checked over the wire bytes when the library's parse has left something
// aside (and before the parse, for a class without generated steps)

enum WireType : std::uint8_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

struct MessageRules;

struct FieldRule {
    bool declared = false;
    bool repeated = false;
    bool packable = false;  // a repeated scalar may also arrive packed in one length-delimited run
    std::uint8_t wireType = 0;
    const pb::FieldDescriptor* field = nullptr;
    const MessageRules* child = nullptr;           // record fields
    const std::vector<std::int32_t>* enumValues = nullptr;  // enum fields: declared numbers, sorted
};

struct MessageRules {
    std::vector<FieldRule> byNumber;  // index = field number
    const FieldRule* Find(std::uint64_t number) const {
        return number < byNumber.size() && byNumber[number].declared ? &byNumber[number] : nullptr;
    }
};


// The reading rules and the generated steps of a class.
struct ClassEntry {
    const MessageRules* rules = nullptr;
    const ClassCodec* codec = nullptr;  // null for a class the generated steps do not cover
};

// Every generated class is registered once, on first use, keyed by its dynamic type (which,
// unlike the descriptor, tells a generated class from any other message of the same schema,
// and costs no virtual call to read); that table is never changed afterwards and is read
// without a lock. Other classes get reading rules on demand.
class Registry {
public:
    static Registry& Get() {
        static Registry* const instance = new Registry();
        return *instance;
    }

    const ClassEntry* Find(const pb::Message& msg) const {
        auto it = generated_.find(&typeid(msg));
        return it == generated_.end() ? nullptr : &it->second;
    }

    const ClassEntry* For(const pb::Message& msg) {
        if (const ClassEntry* e = Find(msg)) return e;
        // Any other class goes by its schema (messages built at run time share one type).
        const pb::Descriptor* type = msg.GetDescriptor();
        std::lock_guard<std::mutex> lock(mutex_);
        ClassEntry& e = others_[type];
        if (!e.rules) e.rules = Build(type);
        return &e;
    }

private:
    Registry() {
        const auto classes = GeneratedClassCodecs();
        generated_.reserve(classes.size());
        for (const ClassCodec& codec : classes) {
            const pb::Message* proto = codec.prototype();
            generated_[&typeid(*proto)] = ClassEntry{Build(proto->GetDescriptor()), &codec};
        }
    }

    const MessageRules* Build(const pb::Descriptor* type) {
        auto it = rules_.find(type);
        if (it != rules_.end()) return it->second.get();
        auto owned = std::make_unique<MessageRules>();
        MessageRules* rules = owned.get();
        rules_.emplace(type, std::move(owned));  // before the children, so recursive types end
        int maxNumber = 0;
        for (int i = 0; i < type->field_count(); ++i) maxNumber = std::max(maxNumber, type->field(i)->number());
        rules->byNumber.resize(static_cast<std::size_t>(maxNumber) + 1);
        for (int i = 0; i < type->field_count(); ++i) {
            const pb::FieldDescriptor* f = type->field(i);
            FieldRule& rule = rules->byNumber[static_cast<std::size_t>(f->number())];
            rule.declared = true;
            rule.repeated = f->is_repeated();
            rule.wireType = NetCodec::WireTypeOf(f);
            rule.packable = f->is_repeated() && rule.wireType != kLengthDelimited && rule.wireType != kStartGroup;
            rule.field = f;
            if (f->type() == pb::FieldDescriptor::TYPE_MESSAGE) rule.child = Build(f->message_type());
            if (f->type() == pb::FieldDescriptor::TYPE_ENUM) rule.enumValues = EnumValues(f->enum_type());
        }
        return rules;
    }

    const std::vector<std::int32_t>* EnumValues(const pb::EnumDescriptor* e) {
        auto& slot = enums_[e];
        if (!slot) {
            slot = std::make_unique<std::vector<std::int32_t>>();
            for (int i = 0; i < e->value_count(); ++i) slot->push_back(e->value(i)->number());
            std::sort(slot->begin(), slot->end());
        }
        return slot.get();
    }

    std::unordered_map<const std::type_info*, ClassEntry> generated_;
    std::mutex mutex_;  // guards what follows once the constructor has run
    std::unordered_map<const pb::Descriptor*, ClassEntry> others_;
    std::unordered_map<const pb::Descriptor*, std::unique_ptr<MessageRules>> rules_;
    std::unordered_map<const pb::EnumDescriptor*, std::unique_ptr<std::vector<std::int32_t>>> enums_;
};

constexpr int kMaxDepth = 100;

bool ReadVarint(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 70; shift += 7) {
        if (p == end) return false;
        const std::uint8_t b = *p++;
        value |= static_cast<std::uint64_t>(b & 0x7f) << (shift < 64 ? shift : 63);
        if ((b & 0x80) == 0) return true;
    }
    return false;  // more than ten bytes
}

bool ReadKey(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& number, std::uint8_t& wireType) {
    std::uint64_t key;
    if (!ReadVarint(p, end, key) || key > UINT32_MAX) return false;
    number = key >> 3;
    wireType = static_cast<std::uint8_t>(key & 7);
    return number != 0;
}

bool ReadLength(const std::uint8_t*& p, const std::uint8_t* end, std::size_t& length) {
    std::uint64_t v;
    if (!ReadVarint(p, end, v) || v > static_cast<std::uint64_t>(end - p)) return false;
    length = static_cast<std::size_t>(v);
    return true;
}

bool IsDeclared(const std::vector<std::int32_t>& values, std::uint64_t raw) {
    return std::binary_search(values.begin(), values.end(), static_cast<std::int32_t>(raw));
}

// Skips one value of an undeclared tag. A group runs to its matching end tag.
bool SkipValue(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t number, std::uint8_t wireType, int depth) {
    switch (wireType) {
        case kVarint: {
            std::uint64_t v;
            return ReadVarint(p, end, v);
        }
        case kFixed64:
            if (end - p < 8) return false;
            p += 8;
            return true;
        case kFixed32:
            if (end - p < 4) return false;
            p += 4;
            return true;
        case kLengthDelimited: {
            std::size_t n;
            if (!ReadLength(p, end, n)) return false;
            p += n;
            return true;
        }
        case kStartGroup: {
            if (depth >= kMaxDepth) return false;
            while (true) {
                std::uint64_t n;
                std::uint8_t wt;
                if (!ReadKey(p, end, n, wt)) return false;
                if (wt == kEndGroup) return n == number;
                if (!SkipValue(p, end, n, wt, depth + 1)) return false;
            }
        }
        default: return false;  // an end tag outside a group, or wire types 6 and 7
    }
}

// Fills `why` (when asked for) with the text `make` builds; always false.
template <class F>
bool Fault(std::string* why, F make) {
    if (why) *why = make();
    return false;
}

std::string FieldText(std::uint64_t number) { return "field " + std::to_string(number); }

// Why the value of field `number`, starting at `value`, does not read.
std::string ValueFault(std::uint64_t number, std::uint8_t wireType, const std::uint8_t* value, const std::uint8_t* end) {
    if (wireType == kEndGroup || wireType > kFixed32)
        return FieldText(number) + " arrives as wire type " + std::to_string(wireType) + ", which no field takes";
    if (wireType == kLengthDelimited) {
        std::uint64_t length;
        if (ReadVarint(value, end, length)) return "a length runs past the end of the body (" + FieldText(number) + ")";
    }
    if (wireType == kStartGroup) return "the group of " + FieldText(number) + " does not end where it should";
    return "the body ends inside " + FieldText(number);
}

// True when the bytes follow the reading rules of `rules`; sets `enumFix` when some enum
// field carries a number that its enum does not declare. On a failure `why`, when given,
// tells what broke the rules.
bool Check(const MessageRules& rules, const std::uint8_t* p, const std::uint8_t* end, int depth, bool& enumFix,
           std::string* why = nullptr) {
    while (p != end) {
        std::uint64_t number;
        std::uint8_t wt;
        if (!ReadKey(p, end, number, wt)) return Fault(why, [] { return std::string("a field key does not read"); });
        const std::uint8_t* value = p;
        const FieldRule* rule = rules.Find(number);
        if (!rule) {
            if (!SkipValue(p, end, number, wt, depth)) return Fault(why, [&] { return ValueFault(number, wt, value, end); });
            continue;
        }
        if (wt == rule->wireType) {
            switch (wt) {
                case kVarint: {
                    std::uint64_t v;
                    if (!ReadVarint(p, end, v)) return Fault(why, [&] { return ValueFault(number, wt, value, end); });
                    if (rule->enumValues && !IsDeclared(*rule->enumValues, v)) enumFix = true;
                    break;
                }
                case kLengthDelimited: {
                    std::size_t n;
                    if (!ReadLength(p, end, n)) return Fault(why, [&] { return ValueFault(number, wt, value, end); });
                    if (rule->child) {
                        if (depth >= kMaxDepth)
                            return Fault(why, [] { return "records nest deeper than " + std::to_string(kMaxDepth); });
                        if (!Check(*rule->child, p, p + n, depth + 1, enumFix, why)) {
                            if (why) *why = "in " + FieldText(number) + ": " + *why;
                            return false;
                        }
                    }
                    p += n;
                    break;
                }
                default:
                    if (!SkipValue(p, end, number, wt, depth))
                        return Fault(why, [&] { return ValueFault(number, wt, value, end); });
            }
        } else if (wt == kLengthDelimited && rule->packable) {
            std::size_t n;
            if (!ReadLength(p, end, n)) return Fault(why, [&] { return ValueFault(number, wt, value, end); });
            const std::uint8_t* q = p;
            const std::uint8_t* runEnd = p + n;
            if (rule->wireType == kVarint) {
                while (q != runEnd) {
                    std::uint64_t v;
                    if (!ReadVarint(q, runEnd, v))
                        return Fault(why, [&] { return "the packed run of " + FieldText(number) + " ends inside a value"; });
                    if (rule->enumValues && !IsDeclared(*rule->enumValues, v)) enumFix = true;
                }
            } else if (n % (rule->wireType == kFixed32 ? 4 : 8) != 0) {
                return Fault(why, [&] {
                    return "the packed run of " + FieldText(number) + " is " + std::to_string(n) +
                           " bytes, not a whole number of values";
                });
            }
            p = runEnd;
        } else {
            // The wire type does not fit the declared field.
            return Fault(why, [&] {
                return FieldText(number) + " arrives as wire type " + std::to_string(wt) + ", its type takes " +
                       std::to_string(rule->wireType);
            });
        }
    }
    return true;
}

// Slow path, only for bodies with undeclared enum numbers: walks the bytes again beside the
// parsed message and stores every enum occurrence in arrival order, the last one winning.
// The raw setters reach the storage of generated classes, so they serve only those.
void FixEnums(pb::Message& msg, const MessageRules& rules, const std::uint8_t* p, const std::uint8_t* end,
              bool generated) {
    const pb::Reflection* r = msg.GetReflection();
    std::unordered_map<int, int> nextIndex;                      // record lists: element per occurrence
    std::unordered_map<int, std::vector<std::int32_t>> lists;   // enum lists, rebuilt in order
    std::vector<int> owned;                                      // numbers whose unknown copies go
    while (p != end) {
        std::uint64_t number = 0;
        std::uint8_t wt = 0;
        if (!ReadKey(p, end, number, wt)) return;  // not reached: the bytes passed Check
        const FieldRule* rule = rules.Find(number);
        if (!rule) {
            SkipValue(p, end, number, wt, 0);
            continue;
        }
        const int num = static_cast<int>(number);
        if (rule->child) {
            std::size_t n;
            ReadLength(p, end, n);
            pb::Message* sub = rule->repeated ? r->MutableRepeatedMessage(&msg, rule->field, nextIndex[num]++)
                                              : r->MutableMessage(&msg, rule->field);
            FixEnums(*sub, *rule->child, p, p + n, generated);
            p += n;
        } else if (rule->enumValues) {
            std::vector<std::uint64_t> values;
            if (wt == kLengthDelimited) {
                std::size_t n;
                ReadLength(p, end, n);
                const std::uint8_t* runEnd = p + n;
                std::uint64_t v;
                while (p != runEnd && ReadVarint(p, runEnd, v)) values.push_back(v);
                p = runEnd;
            } else {
                std::uint64_t v;
                ReadVarint(p, end, v);
                values.push_back(v);
            }
            for (std::uint64_t raw : values) {
                const auto v = static_cast<std::int32_t>(raw);
                if (rule->repeated) {
                    lists[num].push_back(v);
                } else if (RawEnumSetter set = generated ? FindRawEnumSetter(rule->field) : nullptr) {
                    set(msg, v);
                    owned.push_back(num);
                } else if (IsDeclared(*rule->enumValues, raw)) {
                    r->SetEnumValue(&msg, rule->field, v);
                }
            }
        } else {
            SkipValue(p, end, number, wt, 0);
        }
    }
    for (auto& [num, values] : lists) {
        auto ref = r->GetMutableRepeatedFieldRef<std::int32_t>(&msg, rules.byNumber[static_cast<std::size_t>(num)].field);
        ref.Clear();
        for (std::int32_t v : values) ref.Add(v);
        owned.push_back(num);
    }
    if (!owned.empty()) {
        pb::UnknownFieldSet* unknown = r->MutableUnknownFields(&msg);
        for (int num : owned) unknown->DeleteByNumber(num);
    }
}

}  // namespace

std::uint8_t NetCodec::WireTypeOf(const pb::FieldDescriptor* f) {
    switch (f->type()) {
        case pb::FieldDescriptor::TYPE_DOUBLE:
        case pb::FieldDescriptor::TYPE_FIXED64:
        case pb::FieldDescriptor::TYPE_SFIXED64: return kFixed64;
        case pb::FieldDescriptor::TYPE_FLOAT:
        case pb::FieldDescriptor::TYPE_FIXED32:
        case pb::FieldDescriptor::TYPE_SFIXED32: return kFixed32;
        case pb::FieldDescriptor::TYPE_STRING:
        case pb::FieldDescriptor::TYPE_BYTES:
        case pb::FieldDescriptor::TYPE_MESSAGE: return kLengthDelimited;
        case pb::FieldDescriptor::TYPE_GROUP: return kStartGroup;
        default: return kVarint;
    }
}

void NetCodec::StripDefaults(pb::Message& msg) {
    if (const ClassEntry* e = Registry::Get().Find(msg)) {
        e->codec->stripDefaults(msg);
    } else {
        StripMessage(msg);
    }
}

std::string NetCodec::Encode(pb::Message& msg) {
    StripDefaults(msg);
    std::string out;
    msg.SerializePartialToString(&out);
    return out;
}

void NetCodec::EncodeFrame(std::int32_t id, pb::Message& msg, std::vector<std::uint8_t>& frame) {
    StripDefaults(msg);
    const std::size_t size = msg.ByteSizeLong();
    frame.resize(size + NetFrameBuffer::kHeaderSize);
    NetFrameBuffer::WriteHeader(frame.data(), size, id);
    msg.SerializeWithCachedSizesToArray(frame.data() + NetFrameBuffer::kHeaderSize);
}

void NetCodec::Prepare() { Registry::Get(); }

NetCodec::Entry NetCodec::EntryFor(const pb::Message& prototype) {
    const ClassEntry* e = Registry::Get().For(prototype);
    return Entry{e, e->codec ? e->codec->hasUnknownFields : nullptr, e->codec ? e->codec->read : nullptr};
}

bool NetCodec::Decode(std::span<const std::uint8_t> body, pb::Message& out) {
    return DecodeWith(Registry::Get().For(out), body, out);
}

bool NetCodec::Decode(std::span<const std::uint8_t> body, pb::Message& out, std::string* why) {
    if (Decode(body, out)) return true;
    if (why) *why = Explain(out, body);
    return false;
}

std::string NetCodec::Explain(const pb::Message& prototype, std::span<const std::uint8_t> body) {
    if (body.size() > kMaxBody) return "the body is longer than a message can be";
    const MessageRules& rules = *Registry::Get().For(prototype)->rules;
    bool enumFix = false;
    std::string why;
    if (!Check(rules, body.data(), body.data() + body.size(), 0, enumFix, &why)) return why;
    return "the body does not parse";
}

bool NetCodec::DecodeWith(const void* tables, std::span<const std::uint8_t> body, pb::Message& out) {
    const auto& entry = *static_cast<const ClassEntry*>(tables);
    if (body.size() > kMaxBody) return false;
    const std::uint8_t* begin = body.data();
    const std::uint8_t* end = begin + body.size();
    bool enumFix = false;
    if (entry.codec) {
        if (entry.codec->read(body, out)) return true;
        // The library places every field it can; only a body that leaves something aside
        // needs the rules.
        if (!out.ParsePartialFromArray(begin, static_cast<int>(body.size()))) return false;
        return !entry.codec->hasUnknownFields(out) || SettleUnplaced(tables, body, out);
    }
    // A class without generated steps: the rules first, then the library.
    if (!Check(*entry.rules, begin, end, 0, enumFix)) {
        out.Clear();
        return false;
    }
    if (!out.ParsePartialFromArray(begin, static_cast<int>(body.size()))) return false;
    if (enumFix) FixEnums(out, *entry.rules, begin, end, false);
    return true;
}

// The bytes are read again by the rules to tell an undeclared tag (kept) and an undeclared
// enum number (moved into its field) from a wire type that does not fit its declared field
// (a failure).
bool NetCodec::SettleUnplaced(const void* tables, std::span<const std::uint8_t> body, pb::Message& out) {
    const MessageRules& rules = *static_cast<const ClassEntry*>(tables)->rules;
    const std::uint8_t* begin = body.data();
    const std::uint8_t* end = begin + body.size();
    bool enumFix = false;
    if (!Check(rules, begin, end, 0, enumFix)) {
        out.Clear();
        return false;
    }
    if (enumFix) FixEnums(out, rules, begin, end, true);
    return true;
}

}  // namespace Vantrel::Network
