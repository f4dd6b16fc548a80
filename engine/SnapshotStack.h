#pragma once
// Snapshots taken by nested notifications, kept on one shared stack so that steady-state
// frames reuse its memory instead of allocating a list per call.
//
//   SnapshotStack<Ref<Component>>::Frame comps(stack);
//   for (auto& c : go->components_) comps.push(c.get());
//   for (std::size_t i = 0; i < comps.size(); ++i) Notify(comps[i].get());
//
// A frame pops its entries when it ends. Nested frames may grow the stack, so index a frame
// afresh after any call that can notify; never keep a reference into it across one.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class SnapshotStack {
public:
    class Frame {
    public:
        explicit Frame(SnapshotStack& stack) : stack_(stack), begin_(stack.items_.size()) {}
        ~Frame() { stack_.items_.resize(begin_); }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        void push(T value) { stack_.items_.push_back(std::move(value)); }
        std::size_t size() const { return stack_.items_.size() - begin_; }
        T& operator[](std::size_t i) { return stack_.items_[begin_ + i]; }

    private:
        SnapshotStack& stack_;
        std::size_t begin_;
    };

private:
    std::vector<T> items_;
};

}  // namespace engine
