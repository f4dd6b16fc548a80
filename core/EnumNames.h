#pragma once
// Enumerator names for logs and error texts, generated from the same list that declares
// the enumeration, so a name can never drift from its value.
//
// Declare an enumeration once as an X-macro list of (name, value) rows:
//
//     #define MY_KIND_LIST(X) X(Kind_None, 0) X(Kind_Big, 5)
//     enum class MyKind : int { MY_KIND_LIST(VANTREL_ENUM_MEMBER) };
//     VANTREL_DECLARE_ENUM_NAMES(MyKind)            // header, in MyKind's namespace
//     VANTREL_DEFINE_ENUM_NAMES(MyKind, MY_KIND_LIST)  // one .cpp, same namespace
//
// and print it with Vantrel::EnumName(value): "Kind_Big", or "7" for a value that is not
// an enumerator. The accessor is found by argument-dependent lookup, so enumerations
// nested in a class work when the two macros are used in the class's namespace.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel {

struct EnumNameRow {
    std::int64_t value;
    const char* name;
};

// Value -> name lookup over one enumeration's rows (sorted once, searched by halving).
// Where two enumerators share a value, the one declared first gives the name.
class EnumNameTable {
public:
    template <std::size_t N>
    explicit EnumNameTable(const EnumNameRow (&rows)[N]) : EnumNameTable(rows, N) {}
    EnumNameTable(const EnumNameRow* rows, std::size_t count);

    // The enumerator's name, or null when the value has none.
    const char* Find(std::int64_t value) const;
    // The enumerator's name, or the value in decimal.
    std::string Format(std::int64_t value) const;
    // The value of the enumerator with this exact name, if any.
    bool TryParse(const std::string& name, std::int64_t* value) const;
    std::size_t Size() const { return sorted_.size(); }
    // Every row, by ascending value.
    const std::vector<EnumNameRow>& Rows() const { return sorted_; }

private:
    std::vector<EnumNameRow> sorted_;
};

template <typename E>
std::string EnumName(E value) {
    return VantrelEnumNames(value).Format(static_cast<std::int64_t>(value));
}

}  // namespace Vantrel

#define VANTREL_ENUM_MEMBER(name, value) name = value,
#define VANTREL_ENUM_NAME_ROW(name, value) ::Vantrel::EnumNameRow{static_cast<std::int64_t>(value), #name},

// The argument only selects the overload; its value is not read.
#define VANTREL_DECLARE_ENUM_NAMES(EnumType) const ::Vantrel::EnumNameTable& VantrelEnumNames(EnumType);

#define VANTREL_DEFINE_ENUM_NAMES(EnumType, LIST)                                        \
    const ::Vantrel::EnumNameTable& VantrelEnumNames(EnumType) {                         \
        static const ::Vantrel::EnumNameRow rows[] = {LIST(VANTREL_ENUM_NAME_ROW)};      \
        static const ::Vantrel::EnumNameTable table(rows);                               \
        return table;                                                                    \
    }
