#pragma once
// The common reading of an XML config table: load the text, parse it, select the root by
// name, walk the rows (children carrying the key attribute) and their columns (child
// elements matched by exact name), and the conversions of column texts.
//
// Failures: a missing asset logs the table's line and reads nothing; a root with another
// name reads nothing; malformed XML, a comment or text where only elements belong, a
// column text that does not convert and a duplicate key raise FormatError / IndexError /
// DuplicateKeyError to the reader's caller, with the table, the row and the column in the
// message. Rows stored before the error stay.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "engine/Math.h"

namespace Vantrel::ConfigXml {

// The line a reader writes when its asset is missing.
enum class MissingFileLine { None, Logged };
inline constexpr std::string_view kMissingFile = " error infos: Did not find the specified xml file:";
void LogMissingFile(MissingFileLine line, std::string_view path);

// Parses `text` into `doc`, keeping comments and processing instructions in the tree so
// that a reader meets them where only elements belong. Malformed XML (including a
// document with no root element, several, or text beside it) is a FormatError.
void Parse(pugi::xml_document& doc, std::string_view text, std::string_view path);

// Loads the table's text and parses it. Returns the root element when it is named
// `rootName`; a null node when the asset is missing (after logging `line`) or the root
// has another name.
pugi::xml_node Open(pugi::xml_document& doc, std::string_view path, std::string_view rootName,
                    MissingFileLine line, bool builtInOnly = false);

// The text content of an element: all its descendant text and CDATA, in order (comments
// left out). Uses `scratch` only when the content is in several pieces.
std::string_view ElementText(pugi::xml_node element, std::string& scratch);
// The text of any node: an element's text content; the value of a comment, text, CDATA
// or processing instruction.
std::string NodeText(pugi::xml_node node);

// Raises the format error for a node that is not an element where an element belongs.
[[noreturn]] void ThrowNotElement(pugi::xml_node node, std::string_view where);
// Raises the error being handled again, of the same kind, with `context` in front of its
// message. Errors of other kinds pass unchanged.
[[noreturn]] void RethrowWithContext(const std::string& context);

// --- column conversions ---
std::int32_t Int(std::string_view t);
std::uint32_t UInt(std::string_view t);
// An enumeration column written as its number.
template <typename E>
E ToEnum(std::string_view t) {
    return static_cast<E>(Int(t));
}
std::int16_t Short(std::string_view t);
float Float(std::string_view t);
double Double(std::string_view t);
float IntOver100(std::string_view t);
float IntOver1000(std::string_view t);
float FloatOver100(std::string_view t);
float FloatOver1000(std::string_view t);
float IntAsFloat(std::string_view t);  // an integer text stored in a float field
bool FlagIsOne(std::string_view t);    // an int; true when it is 1
bool FlagNotZero(std::string_view t);  // an int; true when it is not 0
std::string Text(std::string_view t);
std::vector<std::int32_t> IntList(std::string_view t);      // ',' ; "0" is the empty list
std::vector<std::int32_t> IntListSemi(std::string_view t);  // ';'
std::vector<float> FloatList(std::string_view t);
std::vector<std::string> StrList(std::string_view t);
std::vector<std::string> StrListSemi(std::string_view t);
std::vector<std::string> TextArray(std::string_view t);  // split at ',', no conversion
engine::Vector3 Vec3(std::string_view t);
engine::Vector3 Vec3Semi(std::string_view t);
engine::Vector3 Vec3Over100(std::string_view t);
engine::Vector2 Vec2(std::string_view t);
engine::Color Colour(std::string_view t);

// Column setters: a column name maps to a plain function that converts the column text
// into the row being read.
template <typename Row>
using Setter = void (*)(Row&, std::string_view);
template <typename Row>
using ColumnMap = std::unordered_map<std::string_view, Setter<Row>>;

template <typename Row>
struct Columns {
    // Stores Convert(text) in the field (a member of the row or of its record base).
    template <auto Field, auto Convert>
    static void Set(Row& row, std::string_view text) {
        row.*Field = Convert(text);
    }
};

// Walks the rows of `root`. For each child element carrying `keyAttr`: a fresh Row,
// begin(row, key text), every listed column converted in document order, then
// end(std::move(row)) which finishes and stores it. A child without the attribute is
// skipped; a child that is not an element is a format error.
template <typename Row, typename Begin, typename End>
void ReadRows(pugi::xml_node root, std::string_view path, const char* keyAttr, const ColumnMap<Row>& columns,
              Begin&& begin, End&& end) {
    std::string scratch;
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) {
            try {
                ThrowNotElement(row, "among the rows");
            } catch (...) {
                RethrowWithContext(std::string(path) + ": ");
            }
        }
        pugi::xml_attribute key = row.attribute(keyAttr);
        if (!key) continue;
        const char* column = nullptr;
        try {
            Row record{};
            begin(record, std::string_view(key.value()));
            for (pugi::xml_node col = row.first_child(); col; col = col.next_sibling()) {
                if (col.type() != pugi::node_element) ThrowNotElement(col, "among the columns");
                auto it = columns.find(std::string_view(col.name()));
                if (it == columns.end()) continue;
                column = col.name();
                it->second(record, ElementText(col, scratch));
                column = nullptr;
            }
            end(std::move(record));
        } catch (...) {
            std::string context = std::string(path) + ": row " + keyAttr + "=\"" + key.value() + "\"";
            if (column) context += std::string(", column <") + column + ">";
            RethrowWithContext(context + ": ");
        }
    }
}

}  // namespace Vantrel::ConfigXml

// Base of the table readers: constructing a reader reads its whole table into the
// dictionary it serves; the parsed document is kept in `xmlDoc` while the reader lives.
class XmlTableReader {
public:
    pugi::xml_document xmlDoc;

protected:
    XmlTableReader() = default;
    ~XmlTableReader() = default;
    XmlTableReader(const XmlTableReader&) = delete;
    XmlTableReader& operator=(const XmlTableReader&) = delete;
};
