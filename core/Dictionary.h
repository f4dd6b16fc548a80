#pragma once
// A dictionary that walks its entries in the order the original platform's dictionary does:
// insertion order, except that the slot of a removed entry is reused by the next insertion
// (the most recently freed slot first). Several parts of the game walk such dictionaries
// forwards or backwards and rely on that order (entity registry, accounts, instance pool,
// scoreboard). Lookups are hash lookups, chained through the entries themselves, so that once
// the dictionary has held as many entries as it holds now, adding one allocates nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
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
        int nextFree = -1;      // the free list, through unused entries
        int nextInBucket = -1;  // the hash chain, through used entries
        std::size_t hash = 0;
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
        std::size_t index() const { return i_; }

    private:
        void SkipForward() {
            while (i_ < v_->size() && !(*v_)[i_].used) ++i_;
        }
        Vec* v_;
        std::size_t i_;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    // The walk starts at the first entry in use: one that takes entries from the front (the
    // pool handing out its oldest instance) does not walk again over the slots it freed.
    iterator begin() {
        iterator it(&entries_, firstUsed_);
        firstUsed_ = it.index();
        return it;
    }
    iterator end() { return iterator(&entries_, entries_.size()); }
    const_iterator begin() const {
        const_iterator it(&entries_, firstUsed_);
        firstUsed_ = it.index();
        return it;
    }
    const_iterator end() const { return const_iterator(&entries_, entries_.size()); }

    std::size_t Count() const { return count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool ContainsKey(const K& key) const { return SlotOf(key) >= 0; }

    // Adds a new key; a key already present is an error.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) throw DuplicateKeyError();
        Insert(key, std::move(value));
    }
    // Sets the value of a key, adding it when absent (an existing entry keeps its place).
    void Set(const K& key, V value) {
        const int slot = SlotOf(key);
        if (slot >= 0)
            entries_[static_cast<std::size_t>(slot)].value = std::move(value);
        else
            Insert(key, std::move(value));
    }
    V& operator[](const K& key) {
        const int slot = SlotOf(key);
        if (slot < 0) return entries_[Insert(key, V{})].value;
        return entries_[static_cast<std::size_t>(slot)].value;
    }
    V* Find(const K& key) {
        const int slot = SlotOf(key);
        return slot < 0 ? nullptr : &entries_[static_cast<std::size_t>(slot)].value;
    }
    const V* Find(const K& key) const {
        const int slot = SlotOf(key);
        return slot < 0 ? nullptr : &entries_[static_cast<std::size_t>(slot)].value;
    }
    // As Find, trying first the slot where the key was found last time (`hint`, which is
    // updated): a caller that looks the same keys up every frame skips the hashing while
    // they stay where they are. Any hint is safe; a wrong one only costs the full lookup.
    V* Find(const K& key, std::size_t& hint) {
        if (hint < entries_.size()) {
            Entry& e = entries_[hint];
            if (e.used && e.key == key) return &e.value;
        }
        const int slot = SlotOf(key);
        if (slot < 0) return nullptr;
        hint = static_cast<std::size_t>(slot);
        return &entries_[hint].value;
    }
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }
    bool Remove(const K& key) {
        if (buckets_.empty()) return false;
        const std::size_t hash = Hash{}(key);
        int* link = &buckets_[BucketOf(hash)];
        while (*link >= 0) {
            Entry& e = entries_[static_cast<std::size_t>(*link)];
            if (e.hash == hash && e.key == key) break;
            link = &e.nextInBucket;
        }
        if (*link < 0) return false;
        const int slot = *link;
        Entry& e = entries_[static_cast<std::size_t>(slot)];
        *link = e.nextInBucket;
        --count_;
        e.used = false;
        e.nextInBucket = -1;
        e.key = K{};
        e.value = V{};  // may run a destructor that changes this dictionary: look the entry up again
        entries_[static_cast<std::size_t>(slot)].nextFree = freeList_;
        freeList_ = slot;
        return true;
    }
    void Clear() {
        entries_.clear();
        std::fill(buckets_.begin(), buckets_.end(), -1);
        count_ = 0;
        freeList_ = -1;
        firstUsed_ = 0;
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
    // Fibonacci hashing: the top bits of the product spread keys whose low bits repeat
    // (aligned pointers, multiples of a stride) over every bucket.
    std::size_t BucketOf(std::size_t hash) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    int SlotOf(const K& key) const {
        if (buckets_.empty()) return -1;
        const std::size_t hash = Hash{}(key);
        for (int i = buckets_[BucketOf(hash)]; i >= 0;) {
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hash == hash && e.key == key) return i;
            i = e.nextInBucket;
        }
        return -1;
    }
    // Buckets as many as entries or more, a power of two.
    void Grow() {
        const std::size_t n = buckets_.empty() ? 8 : buckets_.size() * 2;
        buckets_.assign(n, -1);
        unsigned bits = 0;
        while ((std::size_t{1} << bits) < n) ++bits;
        shift_ = 64 - bits;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!e.used) continue;
            int& head = buckets_[BucketOf(e.hash)];
            e.nextInBucket = head;
            head = static_cast<int>(i);
        }
    }
    std::size_t Insert(const K& key, V value) {
        if (count_ + 1 > buckets_.size()) Grow();
        std::size_t slot;
        if (freeList_ >= 0) {
            slot = static_cast<std::size_t>(freeList_);
            freeList_ = entries_[slot].nextFree;
        } else {
            slot = entries_.size();
            entries_.emplace_back();
        }
        if (slot < firstUsed_) firstUsed_ = slot;
        Entry& e = entries_[slot];
        e.key = key;
        e.value = std::move(value);
        e.used = true;
        e.nextFree = -1;
        e.hash = Hash{}(key);
        int& head = buckets_[BucketOf(e.hash)];
        e.nextInBucket = head;
        head = static_cast<int>(slot);
        ++count_;
        return slot;
    }

    std::vector<Entry> entries_;
    std::vector<int> buckets_;  // the first entry of each hash chain, -1 for none
    unsigned shift_ = 64;
    std::size_t count_ = 0;
    int freeList_ = -1;
    // No entry before this one is in use (it may itself be free).
    mutable std::size_t firstUsed_ = 0;
};

}  // namespace Vantrel
