#pragma once
// Dictionary of table records: hash lookup by key, enumeration in the order the rows were
// added (the table's file order), as the windows that list a table's rows expect.
// Records live at a fixed address for the dictionary's life, so callers may keep the
// const pointers that Find hands out. Entries are never removed one by one.
#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Errors.h"

template <typename K, typename V>
class ConfigDict {
public:
    using Entry = std::pair<const K, V>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;
        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        const_iterator& operator++() { ++it_; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++it_; return old; }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        friend class ConfigDict;
        using Base = typename std::vector<std::unique_ptr<Entry>>::const_iterator;
        explicit const_iterator(Base it) : it_(it) {}
        Base it_{};
    };

    ConfigDict() = default;
    ConfigDict(const ConfigDict& other) { *this = other; }
    ConfigDict& operator=(const ConfigDict& other) {
        if (this == &other) return *this;
        Clear();
        for (const Entry& e : other) Add(e.first, e.second);
        return *this;
    }
    ConfigDict(ConfigDict&&) noexcept = default;
    ConfigDict& operator=(ConfigDict&&) noexcept = default;

    // The record stored under the key, or null.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    bool Contains(const K& key) const { return index_.find(key) != index_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

    // Adds a new key; a key already present is a DuplicateKeyError and changes nothing.
    void Add(const K& key, V value) {
        if (index_.find(key) != index_.end()) throw DuplicateKeyError();
        auto entry = std::make_unique<Entry>(key, std::move(value));
        index_.emplace(key, entry.get());
        entries_.push_back(std::move(entry));
    }

    // Adds or replaces. A replaced record keeps its place in the order and its address.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            it->second->second = std::move(value);
            return;
        }
        Add(key, std::move(value));
    }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

private:
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<K, Entry*> index_;
};
