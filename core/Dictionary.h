#pragma once
// A dictionary that walks its entries in the order the original platform's dictionary does:
// insertion order, except that the slot of a removed entry is reused by the next insertion
// (the most recently freed slot first). Several parts of the game walk such dictionaries
// forwards or backwards and rely on that order (entity registry, accounts, instance pool,
// scoreboard). Lookups are hash lookups.
#include <cstddef>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Errors.h"

namespace Vantrel {

template <typename K, typename V, typename Hash = std::hash<K>>
class Dictionary {
    struct Entry {
        K key{};
        V value{};
        bool used = false;
        int nextFree = -1;
    };

public:
    template <bool Const>
    class Iter {
        using Vec = std::conditional_t<Const, const std::vector<Entry>, std::vector<Entry>>;

    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = std::pair<const K&, std::conditional_t<Const, const V&, V&>>;
        using difference_type = std::ptrdiff_t;
        Iter(Vec* v, std::size_t i) : v_(v), i_(i) { SkipForward(); }
        value_type operator*() const { return {(*v_)[i_].key, (*v_)[i_].value}; }
        Iter& operator++() {
            ++i_;
            SkipForward();
            return *this;
        }
        Iter& operator--() {
            do {
                --i_;
            } while (i_ > 0 && !(*v_)[i_].used);
            return *this;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }
        const K& key() const { return (*v_)[i_].key; }
        auto& value() const { return (*v_)[i_].value; }

    private:
        void SkipForward() {
            while (i_ < v_->size() && !(*v_)[i_].used) ++i_;
        }
        Vec* v_;
        std::size_t i_;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return iterator(&entries_, 0); }
    iterator end() { return iterator(&entries_, entries_.size()); }
    const_iterator begin() const { return const_iterator(&entries_, 0); }
    const_iterator end() const { return const_iterator(&entries_, entries_.size()); }

    std::size_t Count() const { return index_.size(); }
    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool ContainsKey(const K& key) const { return index_.count(key) > 0; }

    // Adds a new key; a key already present is an error.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) throw DuplicateKeyError();
        Insert(key, std::move(value));
    }
    // Sets the value of a key, adding it when absent (an existing entry keeps its place).
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end())
            entries_[static_cast<std::size_t>(it->second)].value = std::move(value);
        else
            Insert(key, std::move(value));
    }
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return entries_[Insert(key, V{})].value;
        return entries_[static_cast<std::size_t>(it->second)].value;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[static_cast<std::size_t>(it->second)].value;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[static_cast<std::size_t>(it->second)].value;
    }
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        int slot = it->second;
        index_.erase(it);
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        e.used = false;
        e.key = K{};
        e.value = V{};
        e.nextFree = freeList_;
        freeList_ = slot;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
        freeList_ = -1;
    }
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(Count());
        for (const Entry& e : entries_)
            if (e.used) out.push_back(e.key);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(Count());
        for (const Entry& e : entries_)
            if (e.used) out.push_back(e.value);
        return out;
    }
    // Entries in walk order, for code that must walk while changing the dictionary.
    std::vector<std::pair<K, V>> Snapshot() const {
        std::vector<std::pair<K, V>> out;
        out.reserve(Count());
        for (const Entry& e : entries_)
            if (e.used) out.emplace_back(e.key, e.value);
        return out;
    }

private:
    std::size_t Insert(const K& key, V value) {
        std::size_t slot;
        if (freeList_ >= 0) {
            slot = static_cast<std::size_t>(freeList_);
            freeList_ = entries_[slot].nextFree;
        } else {
            slot = entries_.size();
            entries_.emplace_back();
        }
        Entry& e = entries_[slot];
        e.key = key;
        e.value = std::move(value);
        e.used = true;
        e.nextFree = -1;
        index_.emplace(key, static_cast<int>(slot));
        return slot;
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, int, Hash> index_;
    int freeList_ = -1;
};

}  // namespace Vantrel
