// Writes the per-class codec steps of net/ClassCodecs.h for every message class in a
// descriptor set:
//   vantrel_codecgen <descriptor set> <output .cpp>
// The output calls the accessors that the C++ generator of the protocol compiler gives each
// field (the field name in lower case, a C++ keyword with '_' appended), so a schema change
// that the steps do not follow fails to compile instead of misbehaving.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <cmath>
#include <cstdint>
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

std::string Safe(std::string name) {
    if (Keywords().count(name)) name += '_';
    return name;
}

std::string Accessor(const pb::FieldDescriptor* f) {
    std::string name = f->name();
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return Safe(name);
}

// The C++ class of a message: the package as namespaces, nested names joined by '_'.
std::string ClassName(const pb::Descriptor* d) {
    std::string name = d->name();
    for (const pb::Descriptor* outer = d->containing_type(); outer; outer = outer->containing_type()) {
        name = outer->name() + "_" + name;
    }
    std::string ns = d->file()->package();
    for (std::size_t i; (i = ns.find('.')) != std::string::npos;) ns.replace(i, 1, "::");
    return (ns.empty() ? "" : "::" + ns + "::") + Safe(name);
}

std::string Escaped(const std::string& bytes) {
    std::string out = "\"";
    char buf[8];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "\\%03o", c);
        out += buf;
    }
    return out + "\"";
}

template <class F>
std::string FloatLiteral(F v, const char* type, const char* suffix) {
    if (std::isnan(v)) return std::string("std::numeric_limits<") + type + ">::quiet_NaN()";
    if (std::isinf(v)) return std::string(v < 0 ? "-" : "") + "std::numeric_limits<" + type + ">::infinity()";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));
    return std::string(type) + "(" + buf + suffix + ")";
}

// The condition under which a set singular field holds its declared default.
std::string IsDefault(const pb::FieldDescriptor* f) {
    const std::string get = "m." + Accessor(f) + "()";
    switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: {
            const std::int32_t v = f->default_value_int32();
            if (v == std::numeric_limits<std::int32_t>::min())
                return get + " == std::numeric_limits<std::int32_t>::min()";
            return get + " == std::int32_t{" + std::to_string(v) + "}";
        }
        case pb::FieldDescriptor::CPPTYPE_INT64: {
            const std::int64_t v = f->default_value_int64();
            if (v == std::numeric_limits<std::int64_t>::min())
                return get + " == std::numeric_limits<std::int64_t>::min()";
            return get + " == std::int64_t{" + std::to_string(v) + "}";
        }
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            return get + " == std::uint32_t{" + std::to_string(f->default_value_uint32()) + "u}";
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            return get + " == std::uint64_t{" + std::to_string(f->default_value_uint64()) + "ull}";
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            return get + " == " + FloatLiteral(f->default_value_float(), "float", "f");
        case pb::FieldDescriptor::CPPTYPE_DOUBLE:
            return get + " == " + FloatLiteral(f->default_value_double(), "double", "");
        case pb::FieldDescriptor::CPPTYPE_BOOL: return get + (f->default_value_bool() ? "" : " == false");
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            return "static_cast<int>(" + get + ") == " + std::to_string(f->default_value_enum()->number());
        case pb::FieldDescriptor::CPPTYPE_STRING:
            return f->default_value_string().empty() ? get + ".empty()"
                                                     : get + " == " + Escaped(f->default_value_string());
        case pb::FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
    return "false";
}

void Collect(const pb::Descriptor* d, std::vector<const pb::Descriptor*>& out) {
    if (d->options().map_entry()) return;
    out.push_back(d);
    for (int i = 0; i < d->nested_type_count(); ++i) Collect(d->nested_type(i), out);
}

void WriteStrip(std::ostream& os, const pb::Descriptor* d) {
    os << "void Strip(" << ClassName(d) << "& m) {\n";
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        const std::string name = Accessor(f);
        if (f->real_containing_oneof()) {
            std::cerr << "codecgen: oneof fields are not supported (" << f->full_name() << ")\n";
            std::exit(1);
        }
        if (f->is_repeated()) {
            // Scalar list elements are written whatever their value.
            if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
                os << "    for (auto& e : *m.mutable_" << name << "()) Strip(e);\n";
            }
        } else if (f->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE) {
            os << "    if (m.has_" << name << "()) Strip(*m.mutable_" << name << "());\n";
        } else {
            os << "    if (m.has_" << name << "() && " << IsDefault(f) << ") m.clear_" << name << "();\n";
        }
    }
    if (d->field_count() == 0) os << "    (void)m;\n";
    os << "}\n\n";
}

void WriteUnknown(std::ostream& os, const pb::Descriptor* d) {
    os << "bool Unknown(const " << ClassName(d) << "& m) {\n";
    os << "    if (Metadata::KeepsUnknown(m)) return true;\n";
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        if (f->cpp_type() != pb::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        const std::string name = Accessor(f);
        if (f->is_repeated()) {
            os << "    for (const auto& e : m." << name << "()) {\n        if (Unknown(e)) return true;\n    }\n";
        } else {
            os << "    if (m.has_" << name << "() && Unknown(m." << name << "())) return true;\n";
        }
    }
    os << "    return false;\n}\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vantrel_codecgen <descriptor set> <output .cpp>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    pb::FileDescriptorSet set;
    if (!in || !set.ParseFromIstream(&in)) {
        std::cerr << "codecgen: cannot read the descriptor set " << argv[1] << "\n";
        return 1;
    }
    pb::DescriptorPool pool;
    std::vector<const pb::FileDescriptor*> files;
    for (const pb::FileDescriptorProto& proto : set.file()) {
        const pb::FileDescriptor* file = pool.BuildFile(proto);
        if (!file) {
            std::cerr << "codecgen: the descriptor of " << proto.name() << " does not build\n";
            return 1;
        }
        if (file->package() != "google.protobuf") files.push_back(file);
    }

    std::vector<const pb::Descriptor*> classes;
    for (const pb::FileDescriptor* file : files) {
        for (int i = 0; i < file->message_type_count(); ++i) Collect(file->message_type(i), classes);
    }

    std::ostringstream os;
    os << "// Written by vantrel_codecgen from the protocol files; edit the generator, not this.\n";
    os << "#include \"net/ClassCodecs.h\"\n\n";
    os << "#include <cstdint>\n#include <limits>\n\n";
    for (const pb::FileDescriptor* file : files) {
        std::string header = file->name();
        if (header.size() > 6 && header.compare(header.size() - 6, 6, ".proto") == 0) header.resize(header.size() - 6);
        os << "#include \"" << header << ".pb.h\"\n";
    }
    os << "\nnamespace Vantrel::Network {\nnamespace {\n\n";
    os << "// Whether a message keeps fields aside, read from its metadata directly (the public\n"
          "// accessor would fetch the library's shared empty set first).\n"
          "struct Metadata : google::protobuf::MessageLite {\n"
          "    static bool KeepsUnknown(const google::protobuf::MessageLite& m) {\n"
          "        return (m.*&Metadata::_internal_metadata_).have_unknown_fields();\n"
          "    }\n"
          "};\n\n";
    for (const pb::Descriptor* d : classes) {
        os << "void Strip(" << ClassName(d) << "& m);\n";
        os << "bool Unknown(const " << ClassName(d) << "& m);\n";
    }
    os << "\n";
    for (const pb::Descriptor* d : classes) {
        WriteStrip(os, d);
        WriteUnknown(os, d);
    }
    os << "template <class T>\nconst google::protobuf::Message* PrototypeOf() {\n    return "
          "&T::default_instance();\n}\n\n";
    os << "template <class T>\nvoid StripAs(google::protobuf::Message& m) {\n    Strip(static_cast<T&>(m));\n}\n\n";
    os << "template <class T>\nbool UnknownAs(const google::protobuf::Message& m) {\n"
          "    return Unknown(static_cast<const T&>(m));\n}\n\n";
    os << "template <class T>\nconstexpr ClassCodec Entry() {\n    return {&PrototypeOf<T>, &StripAs<T>, "
          "&UnknownAs<T>};\n}\n\n";
    os << "const ClassCodec kClasses[] = {\n";
    for (const pb::Descriptor* d : classes) os << "    Entry<" << ClassName(d) << ">(),\n";
    os << "};\n\n}  // namespace\n\n";
    os << "std::span<const ClassCodec> GeneratedClassCodecs() { return kClasses; }\n\n";
    os << "}  // namespace Vantrel::Network\n";

    const std::string text = os.str();
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "codecgen: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
