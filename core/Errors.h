#pragma once
// The error kinds that conversions and lookups raise to their callers. Their texts are
// those the original platform gives, so logs read the same.
#include <stdexcept>
#include <string>

// Text that is not a number of the wanted type (or out of its range).
class FormatError : public std::runtime_error {
public:
    FormatError() : std::runtime_error("Input string was not in a correct format.") {}
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

// An index outside a list or an array.
class IndexError : public std::out_of_range {
public:
    IndexError() : std::out_of_range("Index was outside the bounds of the array.") {}
    explicit IndexError(const std::string& what) : std::out_of_range(what) {}
};

// A key added twice to a dictionary that keeps unique keys.
class DuplicateKeyError : public std::invalid_argument {
public:
    DuplicateKeyError() : std::invalid_argument("An item with the same key has already been added.") {}
    explicit DuplicateKeyError(const std::string& what) : std::invalid_argument(what) {}
};
