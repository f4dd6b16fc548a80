// Writes the per-class codec steps of net/ClassCodecs.h for every message class in a
// descriptor set:
//   vantrel_codecgen <descriptor set> <output folder> <parts>
// It writes ClassCodecsCommon.h (the reader and a declaration of every step),
// ClassCodecs0.cpp ... ClassCodecs<parts-1>.cpp (the steps, in slices of about the same size,
// so that they compile side by side) and ClassCodecsTable.cpp (the table of classes).
// The output calls the accessors that the C++ generator of the protocol compiler gives each
// field (the field name in lower case, a C++ keyword with '_' appended), so a schema change
// that the steps do not follow fails to compile instead of misbehaving.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pb = google::protobuf;

namespace {

// Reads a protobuf descriptor set and prints C++ source that gives each message class a Strip, an
// Unknown and a Read function, reached through one table. main builds the descriptors, collects
// the classes and has WriteStrip, WriteUnknown and WriteRead print into the common header for
// small records held by others, or into one of the slices for the rest. The helpers that form
// names must agree with the protobuf C++ generator, or the output does not compile. This word set,
// built on the first call, serves Safe, which appends '_' to a reserved name.
const std::set<std::string>& Keywords() {
    static const std::set<std::string> words = {
        "NULL",         "alignas",   "alignof",       "and",
        "and_eq",       "asm",       "auto",          "bitand",
        "bitor",        "bool",      "break",         "case",
        "catch",        "char",      "char8_t",       "char16_t",
        "char32_t",     "class",     "compl",         "concept",
        "const",        "consteval", "constexpr",     "constinit",
        "const_cast",   "continue",  "co_await",      "co_return",
        "co_yield",     "decltype",  "default",       "delete",
        "do",           "double",    "dynamic_cast",  "else",
        "enum",         "explicit",  "export",        "extern",
        "false",        "float",     "for",           "friend",
        "goto",         "if",        "inline",        "int",
        "long",         "mutable",   "namespace",     "new",
        "noexcept",     "not",       "not_eq",        "nullptr",
        "operator",     "or",        "or_eq",         "private",
        "protected",    "public",    "register",      "reinterpret_cast",
        "requires",     "return",    "short",         "signed",
        "sizeof",       "static",    "static_assert", "static_cast",
        "struct",       "switch",    "template",      "this",
        "thread_local", "throw",     "true",          "try",
        "typedef",      "typeid",    "typename",      "union",
        "unsigned",     "using",     "virtual",       "void",
        "volatile",     "wchar_t",   "while",         "xor",
        "xor_eq",
    };
    return words;
}

// "class" becomes "class_"; a name that is not in the set comes back unchanged.
std::string Safe(std::string name) {
    if (Keywords().count(name)) name += '_';
    return name;
}

std::string Accessor(const pb::FieldDescriptor* f) {
    std::string name = f->name();
    for (char& c : name) {
        // Only the ASCII letters are changed, by arithmetic, so the result does not depend on the
        // locale: "HeadId" gives "headid".
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The keyword test comes after the lower-casing, since a field called "Class" clashes only
    // once it has become "class".
    return Safe(name);
}

// The C++ class of a message: the package as namespaces, nested names joined by '_'.
std::string ClassName(const pb::Descriptor* d) {
    std::string name = d->name();
    // Works outwards, putting each enclosing name in front: Inner within Outer gives
    // "Outer_Inner".
    for (const pb::Descriptor* outer = d->containing_type(); outer; outer = outer->containing_type()) {
        name = outer->name() + "_" + name;
    }
    std::string ns = d->file()->package();
    // Ends because the "::" put in holds no dot: "a.b.c" becomes "a::b::c" in two rounds.
    for (std::size_t i; (i = ns.find('.')) != std::string::npos;) ns.replace(i, 1, "::");
    // The leading "::" makes the name absolute. The output sits inside namespace
    // Vantrel::Network::Codecs, where a relative package name could match an inner namespace.
    return (ns.empty() ? "" : "::" + ns + "::") + Safe(name);
}

// Every byte is written as an octal escape of exactly three digits, so quotes, backslashes and
// bytes above 127 need no special case, and a digit that follows cannot run into the escape. "A1"
// gives "\101\061".
std::string Escaped(const std::string& bytes) {
    std::string out = "\"";
    char buf[8];
    // Taken as unsigned, because a negative char would print as a much longer octal number.
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "\\%03o", c);
        out += buf;
    }
    return out + "\"";
}

// Gives an expression with exactly the value of v. Infinity and NaN have no literal and are named
// through numeric_limits; the rest go out in hexadecimal form, which loses no bits: 0.5 becomes
// float(0x1p-1f).
template <class F>
std::string FloatLiteral(F v, const char* type, const char* suffix) {
    // Nothing compares equal to NaN, so the condition made from this is false and a field with
    // such a default is kept.
    if (std::isnan(v)) return std::string("std::numeric_limits<") + type + ">::quiet_NaN()";
    if (std::isinf(v)) return std::string(v < 0 ? "-" : "") + "std::numeric_limits<" + type + ">::infinity()";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
    return std::string(type) + "(" + buf + suffix + ")";
}

// The condition under which a set singular field holds its declared default.
std::string IsDefault(const pb::FieldDescriptor* f) {
    // The condition is pasted into a generated function whose message parameter is called m.
    const std::string get = "m." + Accessor(f) + "()";
    switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: {
            const std::int32_t v = f->default_value_int32();
            // The smallest value is named instead of written, because C++ reads a negative literal
            // as a minus sign applied to a positive number, and 2147483648 is one more than an
            // int32 holds.
            if (v == std::numeric_limits<std::int32_t>::min())
                return get + " == std::numeric_limits<std::int32_t>::min()";
            return get + " == std::int32_t{" + std::to_string(v) + "}";
        }
        case pb::FieldDescriptor::CPPTYPE_INT64: {
            const std::int64_t v = f->default_value_int64();
            // Here the positive part, 9223372036854775808, would not fit any signed 64-bit
            // literal.
            if (v == std::numeric_limits<std::int64_t>::min())
                return get + " == std::numeric_limits<std::int64_t>::min()";
            return get + " == std::int64_t{" + std::to_string(v) + "}";
        }
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            // Braces refuse a narrowing conversion, so a literal that does not fit its type stops
            // the compilation of the output.
            return get + " == std::uint32_t{" + std::to_string(f->default_value_uint32()) + "u}";
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            return get + " == std::uint64_t{" + std::to_string(f->default_value_uint64()) + "ull}";
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            return get + " == " + FloatLiteral(f->default_value_float(), "float", "f");
        case pb::FieldDescriptor::CPPTYPE_DOUBLE:
            return get + " == " + FloatLiteral(f->default_value_double(), "double", "");
        // A default of true needs no comparison: the accessor itself is the condition.
        case pb::FieldDescriptor::CPPTYPE_BOOL: return get + (f->default_value_bool() ? "" : " == false");
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            // Compared by number, so the constant's C++ name need not be worked out.
            return "static_cast<int>(" + get + ") == " + std::to_string(f->default_value_enum()->number());
        case pb::FieldDescriptor::CPPTYPE_STRING:
            return f->default_value_string().empty() ? get + ".empty()"
                                                     : get + " == " + Escaped(f->default_value_string());
        case pb::FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
    // Reached for records, which have no default value to compare with; as a condition it means
    // that the field is never cleared.
    return "false";
}

// Lists a class ahead of the classes nested in it, depth first. That order is kept in the slices
// and in the table.
void Collect(const pb::Descriptor* d, std::vector<const pb::Descriptor*>& out) {
    // The entry type that protobuf makes up for a map field gets no steps, and neither does
    // anything below it.
    if (d->options().map_entry()) return;
    out.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i) Collect(d->nested_type(i), out);
}

// The printed function clears singular fields that are set to their declared default, in the
// message and in the records it holds. Reading a cleared field still returns the default, so the
// values stay the same while less is written to the wire. The linkage is "", "static " or "inline
// ", as main decides.
void WriteStrip(std::ostream& os, const pb::Descriptor* d, const char* linkage) {
    os << linkage << "void Strip(" << ClassName(d) << "& m) {\n";
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        const std::string name = Accessor(f);
        // Asks for the real oneof, because protobuf also wraps a proto3 optional field in a
        // synthetic one, which is no obstacle here.
        if (f->real_containing_oneof()) {
            std::cerr << "codecgen: oneof fields are not supported (" << f->full_name() << ")\n";
            std::exit(1);
        }
        if (f->is_repeated()) {
            // Scalar list elements are written whatever their value.
            if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
                // The elements are stripped in place and none is removed, so the length and order
                // of the list stay as they were.
                os << "    for (auto& e : *m.mutable_" << name << "()) Strip(e);\n";
            }
        } else if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            // The has test comes first, since the mutable accessor would create a record that was
            // not set. A record that ends up empty stays set.
            os << "    if (m.has_" << name << "()) Strip(*m.mutable_" << name << "());\n";
        } else {
            // An int32 field "level" with default 1 gives: if (m.has_level() && m.level() ==
            // std::int32_t{1}) m.clear_level();
            os << "    if (m.has_" << name << "() && " << IsDefault(f) << ") m.clear_" << name << "();\n";
        }
    }
    // Keeps the compiler from warning about an unused parameter when the class has no fields.
    if (d->field_count() == 0) os << "    (void)m;\n";
    os << "}\n\n";
}

// The printed function tells whether the message, or a record at any depth within it, carries
// fields its class does not declare. It stops at the first one found.
void WriteUnknown(std::ostream& os, const pb::Descriptor* d, const char* linkage) {
    os << linkage << "bool Unknown(const " << ClassName(d) << "& m) {\n";
    os << "    if (Metadata::KeepsUnknown(m)) return true;\n";
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        // Scalars and texts cannot carry undeclared fields, so they add no code.
        if (f->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        const std::string name = Accessor(f);
        if (f->is_repeated()) {
            os << "    for (const auto& e : m." << name << "()) {\n        if (Unknown(e)) return true;\n    }\n";
        } else {
            // An unset record is passed over: its accessor would return the shared default
            // instance, which has nothing to report.
            os << "    if (m.has_" << name << "() && Unknown(m." << name << "())) return true;\n";
        }
    }
    os << "    return false;\n}\n\n";
}


// The C++ name of an enum: the package as namespaces, the names of its enclosing classes
// joined to its own by '_'.
std::string EnumName(const pb::EnumDescriptor* e) {
    // An enum State inside a message Task of package a.b gives "::a::b::Task_State", built in the
    // same way as in ClassName.
    std::string name = e->name();
    for (const pb::Descriptor* outer = e->containing_type(); outer; outer = outer->containing_type()) {
        name = outer->name() + "_" + name;
    }
    std::string ns = e->file()->package();
    for (std::size_t i; (i = ns.find('.')) != std::string::npos;) ns.replace(i, 1, "::");
    return (ns.empty() ? "" : "::" + ns + "::") + name;
}

// Whether the direct reader covers every field of the class (groups and map fields are left
// to the library).
bool Readable(const pb::Descriptor* d) {
    // One unsupported field is enough to refuse the whole class, because a reader that skipped it
    // would lose data. A class without fields counts as readable.
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        if (f->type() == pb::FieldDescriptor::TYPE_GROUP || f->is_map()) return false;
    }
    return true;
}

// The low three bits of a tag in the protobuf wire format: 0 for a varint, 1 for eight fixed
// bytes, 2 for length-delimited, 5 for four fixed bytes.
int WireType(const pb::FieldDescriptor* f) {
    switch (f->type()) {
        case pb::FieldDescriptor::TYPE_FIXED64:
        case pb::FieldDescriptor::TYPE_SFIXED64:
        case pb::FieldDescriptor::TYPE_DOUBLE: return 1;
        case pb::FieldDescriptor::TYPE_FIXED32:
        case pb::FieldDescriptor::TYPE_SFIXED32:
        case pb::FieldDescriptor::TYPE_FLOAT: return 5;
        case pb::FieldDescriptor::TYPE_STRING:
        case pb::FieldDescriptor::TYPE_BYTES:
        case pb::FieldDescriptor::TYPE_MESSAGE: return 2;
        // Integers, bool and enums, all sent as varints. Groups end up here as well, but Readable
        // has turned their classes away before this is asked.
        default: return 0;
    }
}

// The expression of the field's value read from the wire (`v` is the varint or the fixed
// bits as read).
std::string WireValue(const pb::FieldDescriptor* f) {
    switch (f->type()) {
        // A negative int32 travels as a 64-bit varint. Taking the low 32 bits first and then the
        // sign turns the ten bytes of -1 back into 0xffffffff and so into -1.
        case pb::FieldDescriptor::TYPE_INT32: return "static_cast<std::int32_t>(static_cast<std::uint32_t>(v))";
        case pb::FieldDescriptor::TYPE_UINT32: return "static_cast<std::uint32_t>(v)";
        case pb::FieldDescriptor::TYPE_INT64: return "static_cast<std::int64_t>(v)";
        case pb::FieldDescriptor::TYPE_UINT64: return "v";
        // ZigZag puts small negative numbers among the small varints: 0, 1, 2, 3 on the wire stand
        // for 0, -1, 1, -2.
        case pb::FieldDescriptor::TYPE_SINT32: return "ZigZag32(static_cast<std::uint32_t>(v))";
        case pb::FieldDescriptor::TYPE_SINT64: return "ZigZag64(v)";
        // Any non-zero varint counts as true, not just 1.
        case pb::FieldDescriptor::TYPE_BOOL: return "v != 0";
        case pb::FieldDescriptor::TYPE_FIXED32: return "static_cast<std::uint32_t>(v)";
        case pb::FieldDescriptor::TYPE_SFIXED32: return "static_cast<std::int32_t>(static_cast<std::uint32_t>(v))";
        case pb::FieldDescriptor::TYPE_FIXED64: return "v";
        case pb::FieldDescriptor::TYPE_SFIXED64: return "static_cast<std::int64_t>(v)";
        case pb::FieldDescriptor::TYPE_FLOAT: return "Bits<float>(static_cast<std::uint32_t>(v))";
        case pb::FieldDescriptor::TYPE_DOUBLE: return "Bits<double>(v)";
        // Enums come through here, and WriteRead replaces the result by its checked cast; texts
        // and records never use it.
        default: return "v";
    }
}

// The direct reader of a class: every declared field in the form the servers write it
// (scalars one by one, records and texts length-delimited). Anything else (an undeclared
// tag, another wire type, a packed list, an undeclared enum number, a malformed or deeply
// nested body) makes it give up, and the library's parse and the reading rules take over.
void WriteRead(std::ostream& os, const pb::Descriptor* d, const char* linkage) {
    os << linkage << "bool Read(Reader& r, " << ClassName(d) << "& m, int depth) {\n";
    if (!Readable(d)) {
        // The printed reader refuses at once, so such a class always takes the library's way; the
        // casts quiet the warnings for unused parameters.
        os << "    (void)r;\n    (void)m;\n    (void)depth;\n    return false;\n}\n\n";
        return;
    }
    bool nested = false;
    // Only the branch for records uses the depth, so a class without any has to mark the parameter
    // as unused.
    for (int i = 0; i < d->field_count(); ++i) nested = nested || d->field(i)->type() == pb::FieldDescriptor::TYPE_MESSAGE;
    if (!nested) os << "    (void)depth;\n";
    if (d->field_count() == 0) os << "    (void)m;\n";
    os << "    while (!r.AtEnd()) {\n";
    os << "        std::uint32_t tag = 0;\n";
    os << "        if (!r.Tag(tag)) return false;\n";
    // With no declared fields any tag is undeclared: an empty body reads as true, and a body with
    // a single valid tag already gives up.
    if (d->field_count() == 0) {
        os << "        return false;\n    }\n    return true;\n}\n\n";
        return;
    }
    os << "        switch (tag) {\n";
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        const std::string name = Accessor(f);
        const int wire = WireType(f);
        // Field number and wire type together, as they appear in the body. A text field with
        // number 3 has the tag 3 * 8 + 2 = 26. A list of integers with that number is matched at
        // 24, so its packed form, which arrives as 26, falls through to the default case.
        const std::uint32_t tag = (static_cast<std::uint32_t>(f->number()) << 3) | static_cast<std::uint32_t>(wire);
        os << "            case " << tag << "u: {  // " << f->name() << "\n";
        if (f->type() == pb::FieldDescriptor::TYPE_MESSAGE) {
            os << "                const std::uint8_t* end = nullptr;\n";
            // The depth is compared before the nested call, which bounds the recursion whatever
            // the body contains.
            os << "                if (depth >= kMaxDepth || !r.Length(end)) return false;\n";
            // The inner reader stops at the end of the record, so a faulty length inside it cannot
            // reach into the fields behind it.
            os << "                Reader inner{r.p, end};\n";
            // A list gets a new element. A singular record that occurs twice is read into the same
            // object, which merges the two as protobuf prescribes.
            os << "                if (!Read(inner, " << (f->is_repeated() ? "*m.add_" : "*m.mutable_") << name
               << "(), depth + 1)) return false;\n";
            // The outer position moves only now. The inner read succeeds just when it has used up
            // the whole record, so nothing is skipped.
            os << "                r.p = end;\n";
        } else if (wire == 2) {
            os << "                const std::uint8_t* end = nullptr;\n";
            os << "                if (!r.Length(end)) return false;\n";
            // Asking for the mutable string marks the field as set even when the text is empty.
            os << "                std::string* s = " << (f->is_repeated() ? "m.add_" : "m.mutable_") << name << "();\n";
            // Assigned by length, so zero bytes within the text are kept.
            os << "                s->assign(reinterpret_cast<const char*>(r.p), static_cast<std::size_t>(end - r.p));\n";
            // As the library's own parse: builds with assertions report text that is not UTF-8
            // (and keep it).
            if (f->type() == pb::FieldDescriptor::TYPE_STRING) {
                os << "#ifndef NDEBUG\n";
                os << "                google::protobuf::internal::VerifyUTF8(s, \"" << f->full_name() << "\");\n";
                os << "#endif\n";
            }
            os << "                r.p = end;\n";
        } else {
            // All scalar kinds are read into one 64-bit value, and WireValue's expression then
            // narrows it to the field's type.
            os << "                std::uint64_t v = 0;\n";
            if (wire == 0) os << "                if (!r.Varint(v)) return false;\n";
            else if (wire == 1) os << "                if (!r.Fixed(8, v)) return false;\n";
            else os << "                if (!r.Fixed(4, v)) return false;\n";
            std::string value = WireValue(f);
            if (f->type() == pb::FieldDescriptor::TYPE_ENUM) {
                const std::string e = EnumName(f->enum_type());
                // The low 32 bits taken as signed, so negative enum numbers survive the trip.
                os << "                const int e = static_cast<int>(static_cast<std::uint32_t>(v));\n";
                // Refused before the cast, so the setter is handed only declared numbers.
                os << "                if (!" << e << "_IsValid(e)) return false;\n";
                value = "static_cast<" + e + ">(e)";
            }
            // A singular field that occurs again overwrites the earlier value: the last one wins,
            // as in the library.
            os << "                m." << (f->is_repeated() ? "add_" : "set_") << name << "(" << value << ");\n";
        }
        os << "                break;\n            }\n";
    }
    // The loop ends only at the exact end of the body, so true means that every byte was
    // understood.
    os << "            default: return false;\n        }\n    }\n    return true;\n}\n\n";
}

// A record of a few fields and no records in it (a position, a direction): its steps are
// defined inline with the declarations, so that the records that hold one, in whichever
// slice, read it without a call.
bool Leaf(const pb::Descriptor* d) {
    // Four fields at most, to keep the code that is inlined into the holders small.
    if (d->field_count() > 4) return false;
    for (int i = 0; i < d->field_count(); ++i) {
        if (d->field(i)->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) return false;
    }
    return true;
}

// Writes `text` to `path`. Always written, even unchanged: the build takes a file older than
// the generator for one still to be written and would run the generator on every build.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // One test covers a failed open as well as a failed write, since the stream stays in its
    // failed state.
    if (!out) {
        std::cerr << "codecgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vantrel_codecgen <descriptor set> <output folder> <parts>\n";
        return 2;
    }
    // A text that is no number gives 0 and is refused by the range check below.
    const int parts = std::atoi(argv[3]);
    if (parts < 1 || parts > 64) {
        std::cerr << "codecgen: the number of parts must be 1 to 64, not " << argv[3] << "\n";
        return 2;
    }
    const std::string folder = argv[2];
    std::ifstream in(argv[1], std::ios::binary);
    pb::FileDescriptorSet set;
    if (!in || !set.ParseFromIstream(&in)) {
        std::cerr << "codecgen: cannot read the descriptor set " << argv[1] << "\n";
        return 1;
    }
    // The pool owns the descriptors, and the lists and sets below hold plain pointers into it. It
    // is declared before them and so outlives them.
    pb::DescriptorPool pool;
    std::vector<const pb::FileDescriptor*> files;
    for (const pb::FileDescriptorProto& proto : set.file()) {
        // BuildFile needs the imported files to be in the pool already, so the set has to list a
        // file after those it imports; otherwise it returns null and the run ends here.
        const pb::FileDescriptor* file = pool.BuildFile(proto);
        if (!file) {
            std::cerr << "codecgen: the descriptor of " << proto.name() << " does not build\n";
            return 1;
        }
        // The library's own files are built, as others may import them, but no steps are written
        // for them.
        if (file->package() != "google.protobuf") files.push_back(file);
    }

    // The order of this list is shared: steps[i] below belongs to classes[i], and the table
    // follows it too.
    std::vector<const pb::Descriptor*> classes;
    for (const pb::FileDescriptor* file : files) {
        for (int i = 0; i < file->message_type_count(); ++i) Collect(file->message_type(i), classes);
    }

    // The records that some field holds: their steps may be called from any slice. The steps
    // of the others are called only by their own entry points and stay within their slice.
    std::set<const pb::Descriptor*> held;
    for (const pb::Descriptor* d : classes) {
        for (int i = 0; i < d->field_count(); ++i) {
            // Null for fields that are not records. A class that contains itself counts as held.
            if (d->field(i)->message_type()) held.insert(d->field(i)->message_type());
        }
    }
    // A small record held by others has its steps defined with the declarations.
    const auto shared = [&held](const pb::Descriptor* d) { return Leaf(d) && held.count(d) > 0; };
    // The header is put together in memory and written once it is complete.
    std::ostringstream os;
    os << "#pragma once\n";
    os << "// Written by vantrel_codecgen from the protocol files; edit the generator, not this.\n";
    os << "#include \"net/ClassCodecs.h\"\n\n";
    os << "#include <google/protobuf/parse_context.h>\n\n";
    os << "#include <cstdint>\n#include <cstring>\n#include <limits>\n#include <string>\n\n";
    for (const pb::FileDescriptor* file : files) {
        std::string header = file->name();
        // "chat.proto" becomes the include "chat.pb.h"; a name without that ending is used whole.
        if (header.size() > 6 && header.compare(header.size() - 6, 6, ".proto") == 0) header.resize(header.size() - 6);
        os << "#include \"" << header << ".pb.h\"\n";
    }
    os << "\nnamespace Vantrel::Network::Codecs {\n\n";
    // The metadata member is protected in MessageLite. C++ lets a derived class form a pointer to
    // it only through its own name, which is why the printed code says &Metadata:: and then
    // applies the pointer to the base object.
    os << "// Whether a message keeps fields aside, read from its metadata directly (the public\n"
          "// accessor would fetch the library's shared empty set first).\n"
          "struct Metadata : google::protobuf::MessageLite {\n"
          "    static bool KeepsUnknown(const google::protobuf::MessageLite& m) {\n"
          "        return (m.*&Metadata::_internal_metadata_).have_unknown_fields();\n"
          "    }\n"
          "};\n\n";
    // The position p moves only when Varint or Long succeeds, so Long can start over from the
    // first byte after Varint has looked at three. The bytes 0xAC 0x02 give 44 | (2 << 7) = 300;
    // the masks 0x7f and 0x3fff remove the continuation bit of the byte before. Fixed puts the low
    // byte first by shifting, whatever the byte order of the machine.
    os << "// The bytes of one body or record, read front to back. Every read refuses what the\n"
          "// library's parse might read otherwise (overlong tags and lengths, a tenth varint byte\n"
          "// above 1), so that a body read here reads the same there.\n"
          "struct Reader {\n"
          "    const std::uint8_t* p;\n"
          "    const std::uint8_t* end;\n"
          "    bool AtEnd() const { return p >= end; }\n"
          "    // Most values take one to three bytes.\n"
          "    [[gnu::always_inline]] bool Varint(std::uint64_t& v) {\n"
          "        const std::uint8_t* q = p;\n"
          "        if (q == end) return false;\n"
          "        std::uint64_t b = *q++;\n"
          "        std::uint64_t out = b;\n"
          "        if (b >= 0x80) {\n"
          "            if (q == end) return false;\n"
          "            b = *q++;\n"
          "            out = (out & 0x7f) | (b << 7);\n"
          "            if (b >= 0x80) {\n"
          "                if (q == end) return false;\n"
          "                b = *q++;\n"
          "                out = (out & 0x3fff) | (b << 14);\n"
          "                if (b >= 0x80) return Long(v, 10, ~std::uint64_t{0});\n"
          "            }\n"
          "        }\n"
          "        p = q;\n"
          "        v = out;\n"
          "        return true;\n"
          "    }\n"
          "    // At most `bytes` bytes; a value above `max` (or a tenth byte above 1) is refused.\n"
          "    bool Long(std::uint64_t& v, int bytes, std::uint64_t max) {\n"
          "        const std::uint8_t* q = p;\n"
          "        std::uint64_t out = 0;\n"
          "        for (int i = 0; i < bytes && q < end; ++i) {\n"
          "            const std::uint64_t b = *q++;\n"
          "            if (i == 9 && b > 1) return false;\n"
          "            out |= (b & 0x7f) << (7 * i);\n"
          "            if (b < 0x80) {\n"
          "                if (out > max) return false;\n"
          "                p = q;\n"
          "                v = out;\n"
          "                return true;\n"
          "            }\n"
          "        }\n"
          "        return false;\n"
          "    }\n"
          "    // Tags: at most five bytes, below 2^32.\n"
          "    [[gnu::always_inline]] bool Tag(std::uint32_t& t) {\n"
          "        if (p < end && *p < 0x80) {\n"
          "            t = *p++;\n"
          "            return true;\n"
          "        }\n"
          "        std::uint64_t v = 0;\n"
          "        if (!Long(v, 5, 0xffffffffu)) return false;\n"
          "        t = static_cast<std::uint32_t>(v);\n"
          "        return true;\n"
          "    }\n"
          "    // Lengths: at most five bytes, below 2^31, within the bytes left.\n"
          "    bool Length(const std::uint8_t*& stop) {\n"
          "        std::uint64_t n = 0;\n"
          "        if (p < end && *p < 0x80) {\n"
          "            n = *p++;\n"
          "        } else if (!Long(n, 5, 0x7fffffffu)) {\n"
          "            return false;\n"
          "        }\n"
          "        if (n > static_cast<std::uint64_t>(end - p)) return false;\n"
          "        stop = p + n;\n"
          "        return true;\n"
          "    }\n"
          "    bool Fixed(int bytes, std::uint64_t& v) {\n"
          "        if (end - p < bytes) return false;\n"
          "        std::uint64_t out = 0;\n"
          "        for (int i = 0; i < bytes; ++i) out |= static_cast<std::uint64_t>(p[i]) << (8 * i);\n"
          "        p += bytes;\n"
          "        v = out;\n"
          "        return true;\n"
          "    }\n"
          "};\n\n"
          "// Records nested deeper than this are left to the library.\n"
          "constexpr int kMaxDepth = 64;\n\n"
          "inline std::int32_t ZigZag32(std::uint32_t v) {\n"
          "    return static_cast<std::int32_t>((v >> 1) ^ (~(v & 1) + 1));\n"
          "}\n"
          "inline std::int64_t ZigZag64(std::uint64_t v) {\n"
          "    return static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1));\n"
          "}\n"
          "template <class F, class U>\n"
          "F Bits(U v) {\n"
          "    F f;\n"
          "    std::memcpy(&f, &v, sizeof f);\n"
          "    return f;\n"
          "}\n\n";
    for (const pb::Descriptor* d : classes) {
        // Declared here are the records that others hold and that are too large for the header.
        // Shared ones are defined just below, and classes nobody holds stay static within their
        // slice.
        if (shared(d) || !held.count(d)) continue;
        os << "void Strip(" << ClassName(d) << "& m);\n";
        os << "bool Unknown(const " << ClassName(d) << "& m);\n";
        os << "bool Read(Reader& r, " << ClassName(d) << "& m, int depth);\n";
    }
    os << "\n";
    // Shared records contain no records, so their inline steps never call one another and can be
    // defined in any order. They come after the declarations and ahead of the slices that use
    // them.
    for (const pb::Descriptor* d : classes) {
        if (!shared(d)) continue;
        WriteStrip(os, d, "inline ");
        WriteUnknown(os, d, "inline ");
        WriteRead(os, d, "inline ");
    }
    // Only declared here. The explicit instantiations at the end of each slice provide the
    // definitions that the table links to.
    os << "// The table's entry points of a class, defined in the slice that holds its steps (the\n"
          "// table sees these declarations only, so each calls its steps within one slice).\n"
          "template <class T>\nvoid StripAs(google::protobuf::Message& m);\n"
          "template <class T>\nbool UnknownAs(const google::protobuf::Message& m);\n"
          "template <class T>\nbool ReadAs(std::span<const std::uint8_t> body, google::protobuf::Message& m);\n";
    os << "\n}  // namespace Vantrel::Network::Codecs\n";
    // A failure ends the run before any slice is written.
    if (!WriteFile(folder + "/ClassCodecsCommon.h", os.str())) return 1;

    // Each class's steps, then slices of consecutive classes (a record next to the records
    // nested in it) of about the same length.
    std::vector<std::string> steps;
    std::size_t total = 0;
    for (const pb::Descriptor* d : classes) {
        std::ostringstream one;
        // A shared class leaves an empty text in the list, so that the index still matches its
        // class; its entry points are printed all the same.
        if (!shared(d)) {
            // Internal to the slice (static rather than in an unnamed namespace, which would
            // hide the other steps of the same name from these).
            const char* linkage = held.count(d) ? "" : "static ";
            WriteStrip(one, d, linkage);
            WriteUnknown(one, d, linkage);
            WriteRead(one, d, linkage);
        }
        steps.push_back(one.str());
        // The length of the printed text stands in for the time it takes to compile.
        total += steps.back().size();
    }
    std::size_t next = 0;
    std::size_t done = 0;
    for (int part = 0; part < parts; ++part) {
        std::ostringstream slice;
        slice << "// Written by vantrel_codecgen from the protocol files; edit the generator, not this.\n";
        slice << "#include \"ClassCodecsCommon.h\"\n\nnamespace Vantrel::Network::Codecs {\n\n";
        // The text length that should be used up by the end of this slice. With a total of 1000
        // and four parts the marks are 250, 500, 750 and 1000.
        const std::size_t until = total * static_cast<std::size_t>(part + 1) / static_cast<std::size_t>(parts);
        std::ostringstream entries;
        // A class goes into the slice that its middle falls in. With 200 done and a mark of 250,
        // one of length 80 still fits (240), while one of 120 waits for the next slice (260). The
        // last part takes whatever is left, so rounding cannot drop a class.
        while (next < steps.size() && (part + 1 == parts || done + steps[next].size() / 2 <= until)) {
            done += steps[next].size();
            slice << steps[next];
            const std::string name = ClassName(classes[next]);
            // Collected apart from the steps, because an explicit instantiation has to come after
            // the definition of its template.
            entries << "template void StripAs<" << name << ">(google::protobuf::Message&);\n"
                    << "template bool UnknownAs<" << name << ">(const google::protobuf::Message&);\n"
                    << "template bool ReadAs<" << name
                    << ">(std::span<const std::uint8_t>, google::protobuf::Message&);\n";
            ++next;
        }
        // After the steps, which the entry points find by ordinary look-up.
        std::ostringstream templates;
        // The cast is not checked at run time: the caller must pass a message of exactly the class
        // whose table entry it uses.
        templates << "template <class T>\nvoid StripAs(google::protobuf::Message& m) {\n    Strip(static_cast<T&>(m));\n}\n\n";
        templates << "template <class T>\nbool UnknownAs(const google::protobuf::Message& m) {\n"
                 "    return Unknown(static_cast<const T&>(m));\n}\n\n";
        // Read adds to lists and merges records, so the message is cleared first. When it returns
        // false the message may be partly filled, and the caller has to parse the body again by
        // other means.
        templates << "template <class T>\nbool ReadAs(std::span<const std::uint8_t> body, google::protobuf::Message& m) {\n"
                 "    T& t = static_cast<T&>(m);\n"
                 "    t.Clear();\n"
                 "    Reader r{body.data(), body.data() + body.size()};\n"
                 "    return Read(r, t, 0);\n}\n\n";
        // Steps, then templates, then instantiations: each part needs the one before it.
        slice << templates.str() << entries.str() << "\n}  // namespace Vantrel::Network::Codecs\n";
        // The number of files depends on the argument alone, so a slice without classes is written
        // too and the list of sources stays fixed.
        if (!WriteFile(folder + "/ClassCodecs" + std::to_string(part) + ".cpp", slice.str())) return 1;
    }

    std::ostringstream table;
    table << "// Written by vantrel_codecgen from the protocol files; edit the generator, not this.\n";
    table << "#include \"ClassCodecsCommon.h\"\n\nnamespace Vantrel::Network {\nnamespace {\n\n";
    // The table stores this function and not the message, so filling the table does not touch any
    // default instance.
    table << "template <class T>\nconst google::protobuf::Message* PrototypeOf() {\n    return "
             "&T::default_instance();\n}\n\n";
    // The four pointers have to be in the order in which ClassCodec in net/ClassCodecs.h expects
    // them.
    table << "template <class T>\nconstexpr ClassCodec Entry() {\n    return {&PrototypeOf<T>, &Codecs::StripAs<T>, "
             "&Codecs::UnknownAs<T>, &Codecs::ReadAs<T>};\n}\n\n";
    table << "const ClassCodec kClasses[] = {\n";
    // Every collected class gets an entry, including those whose steps are inline in the header.
    for (const pb::Descriptor* d : classes) table << "    Entry<" << ClassName(d) << ">(),\n";
    table << "};\n\n}  // namespace\n\n";
    // The span refers to a constant array at namespace scope, so it stays valid for as long as the
    // program runs.
    table << "std::span<const ClassCodec> GeneratedClassCodecs() { return kClasses; }\n\n";
    table << "}  // namespace Vantrel::Network\n";
    if (!WriteFile(folder + "/ClassCodecsTable.cpp", table.str())) return 1;
    return 0;
}
