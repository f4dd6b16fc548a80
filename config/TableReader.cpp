/*
 * Turns the text of a config table into a checked pugixml tree, and the texts of its columns into
 * values. Open loads the text and passes it through Parse, which refuses anything but a single
 * root; the ReadRows template then takes each column's text from ElementText and gives it to a
 * conversion. Conversions here throw a FormatError without saying where, and RethrowWithContext
 * adds the table, row and column on the way out.
 */
#include "config/TableReader.h"

#include "config/ConfigAssets.h"
#include "core/Debugger.h"
#include "core/Errors.h"
#include "core/GameMethod.h"
#include "engine/Text.h"

namespace Vantrel::ConfigXml {

using GameDefine::GameMethod;

void LogMissingFile(MissingFileLine line, std::string_view path) {
    switch (line) {
        case MissingFileLine::Logged: Debugger::LogError(std::string(kMissingFile) + std::string(path)); break;
        case MissingFileLine::None: break;
    }
}

namespace {

// Each phrase carries its article because ThrowNotElement starts its message with it, as in "a
// comment among the rows where only elements belong".
const char* NodeKindName(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_comment: return "a comment";
        case pugi::node_pcdata: return "text";
        case pugi::node_cdata: return "a CDATA section";
        case pugi::node_pi: return "a processing instruction";
        case pugi::node_declaration: return "a declaration";
        case pugi::node_doctype: return "a document type";
        default: return "a node that is not an element";
    }
}

// Goes down into nested elements in document order: "ab", an element holding "cd", then "ef"
// append "abcdef". It adds to what out already holds, so callers start with an empty string.
void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata: out += child.value(); break;
            case pugi::node_element: AppendText(child, out); break;
            default: break;
        }
    }
}

}  // namespace

void Parse(pugi::xml_document& doc, std::string_view text, std::string_view path) {
    // Fragment mode keeps text beside the root as nodes, so it can be refused below.
    constexpr unsigned flags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;
    // load_buffer copies its input, so the tree stays valid after the caller's text is gone.
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_auto);
    if (!result) {
        throw FormatError(std::string(path) + ": malformed XML: " + result.description() + " at offset " +
                          std::to_string(result.offset));
    }
    // A table is one document with exactly one root.
    int roots = 0;
    // Comments and processing instructions may stand beside the root. Whitespace there makes no
    // node under these flags, so line breaks around the root are not taken for text.
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            ++roots;
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            throw FormatError(std::string(path) + ": malformed XML: text outside the root element");
        }
    }
    // Fragment mode accepts a document without any element, so zero roots must be caught here too.
    if (roots != 1) {
        throw FormatError(std::string(path) + ": malformed XML: " +
                          (roots == 0 ? "no root element" : "more than one root element"));
    }
}

pugi::xml_node Open(pugi::xml_document& doc, std::string_view path, std::string_view rootName, MissingFileLine line,
                    bool builtInOnly) {
    std::optional<std::string> text = ConfigAssets::LoadTableText(path, builtInOnly);
    if (!text) {
        LogMissingFile(line, path);
        return {};
    }
    Parse(doc, *text, path);
    // The node returned points into doc, which the caller must keep alive while using it.
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != rootName) return {};
    return root;
}

std::string_view ElementText(pugi::xml_node element, std::string& scratch) {
    pugi::xml_node first = element.first_child();
    if (!first) return {};
    // The usual case, one piece of text, is returned as a view into the document without copying.
    if (!first.next_sibling() && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) {
        return first.value();
    }
    // Comments stay in the tree and split text: "1", a comment and "2" join to "12". The view
    // returned lasts only until scratch is used again.
    scratch.clear();
    AppendText(element, scratch);
    return scratch;
}

std::string NodeText(pugi::xml_node node) {
    if (node.type() == pugi::node_element) {
        std::string out;
        AppendText(node, out);
        return out;
    }
    return node.value();
}

void ThrowNotElement(pugi::xml_node node, std::string_view where) {
    throw FormatError(std::string(NodeKindName(node.type())) + " " + std::string(where) + " where only elements belong");
}

// Call this only inside a catch handler: the bare throw needs an exception in flight and would
// otherwise end the program.
void RethrowWithContext(const std::string& context) {
    try {
        throw;
    } catch (const FormatError& e) {
        throw FormatError(context + e.what());
    } catch (const IndexError& e) {
        throw IndexError(context + e.what());
    } catch (const DuplicateKeyError& e) {
        throw DuplicateKeyError(context + e.what());
    }
}

// --- conversions ---

std::int32_t Int(std::string_view t) { return GameMethod::ToInt(t); }

std::uint32_t UInt(std::string_view t) {
    auto v = engine::text::ParseUInt32(t);
    // The error has no text of its own; ReadRows puts the place in front of it.
    if (!v) throw FormatError();
    return *v;
}

std::int16_t Short(std::string_view t) {
    auto v = engine::text::ParseInt16(t);
    if (!v) throw FormatError();
    return *v;
}

float Float(std::string_view t) { return GameMethod::ToFloat(t); }

double Double(std::string_view t) {
    auto v = engine::text::ParseDouble(t);
    if (!v) throw FormatError();
    return *v;
}

// Converted to float before dividing, so 150 gives 1.5 and 50 gives 0.5, where integer division
// would drop the fraction.
float IntOver100(std::string_view t) { return static_cast<float>(Int(t)) / 100.0f; }
float IntOver1000(std::string_view t) { return static_cast<float>(Int(t)) / 1000.0f; }
float FloatOver100(std::string_view t) { return Float(t) / 100.0f; }
float FloatOver1000(std::string_view t) { return Float(t) / 1000.0f; }
float IntAsFloat(std::string_view t) { return static_cast<float>(Int(t)); }
// The two flag readings differ for any number but 0 and 1: a 2 is false here and true in
// FlagNotZero.
bool FlagIsOne(std::string_view t) { return Int(t) == 1; }
bool FlagNotZero(std::string_view t) { return Int(t) != 0; }
// Copies, as the view may point into the scratch string that the next column reuses.
std::string Text(std::string_view t) { return std::string(t); }
std::vector<std::int32_t> IntList(std::string_view t) { return GameMethod::ResolveToIntList(t, ','); }
std::vector<std::int32_t> IntListSemi(std::string_view t) { return GameMethod::ResolveToIntList(t, ';'); }
std::vector<float> FloatList(std::string_view t) { return GameMethod::ResolveToFloatList(t, ','); }
std::vector<std::string> StrList(std::string_view t) { return GameMethod::ResolveToStrList(t, ','); }
std::vector<std::string> StrListSemi(std::string_view t) { return GameMethod::ResolveToStrList(t, ';'); }
std::vector<std::string> TextArray(std::string_view t) { return engine::text::Split(t, ','); }
engine::Vector3 Vec3(std::string_view t) { return GameMethod::ResolveToVector3(t, ','); }
engine::Vector3 Vec3Semi(std::string_view t) { return GameMethod::ResolveToVector3(t, ';'); }
engine::Vector3 Vec3Over100(std::string_view t) { return GameMethod::ResolveToVector3AsServer(t, ','); }
engine::Vector2 Vec2(std::string_view t) { return GameMethod::ResolveToVector2(t); }
engine::Color Colour(std::string_view t) { return GameMethod::ResolveToColor(t); }

}  // namespace Vantrel::ConfigXml
