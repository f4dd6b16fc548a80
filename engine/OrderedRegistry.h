#pragma once
// A list of registered objects in the order they registered. An object registers at most
// once and leaves in one step, however long the list: its place is emptied and the list is
// closed up the next time it is read. Each object keeps its own place number, -1 while it is
// not registered; the list keeps that number up to date as places move.
#include <cstddef>
#include <vector>

namespace engine {

template <typename T>
class OrderedRegistry {
public:
    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }
    void Remove(int& slot) {
        if (slot >= 0 && static_cast<std::size_t>(slot) < items_.size() && slots_[slot] == &slot) {
            items_[static_cast<std::size_t>(slot)] = nullptr;
            slots_[static_cast<std::size_t>(slot)] = nullptr;
            ++holes_;
        }
        slot = -1;
    }
    // The registered objects, in the order they registered.
    const std::vector<T*>& All() {
        if (holes_ > 0) Compact();
        return items_;
    }

private:
    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[kept] = items_[i];
            slots_[kept] = slots_[i];
            *slots_[kept] = static_cast<int>(kept);
            ++kept;
        }
        items_.resize(kept);
        slots_.resize(kept);
        holes_ = 0;
    }

    std::vector<T*> items_;
    std::vector<int*> slots_;
    std::size_t holes_ = 0;
};

}  // namespace engine
