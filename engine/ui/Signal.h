#pragma once
// A notification list of the UI toolkit: handlers called in the order they were added.
//
//   int token = button->onClick.Add([](Button* b) { ... });
//   button->onClick.Remove(token);
//   tween->onFinished.AddOnce([](Tween*) { ... });   // removed after its first call
//
// Handlers added while the list is being called are first called on the next call;
// handlers removed while it is being called are not called any more. A handler may destroy
// the object that owns the list. Copying a component (instantiation) does not copy its
// handlers: a copy starts with empty lists. Calling allocates nothing.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) : Signal() {}
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() { *alive_ = false; }

    // Returns the token that removes the handler again (always > 0).
    int Add(Handler fn) { return Push(std::move(fn), false); }
    // Called once, then removed.
    int AddOnce(Handler fn) { return Push(std::move(fn), true); }
    // False when the token is not (or no longer) registered.
    bool Remove(int token) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->token == token && !entries_[i]->dead) {
                Drop(i);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (std::size_t i = entries_.size(); i-- > 0;) Drop(i);
    }
    bool Contains(int token) const {
        for (const auto& e : entries_)
            if (e->token == token && !e->dead) return true;
        return false;
    }
    int count() const {
        int n = 0;
        for (const auto& e : entries_) n += e->dead ? 0 : 1;
        return n;
    }
    bool empty() const { return count() == 0; }

    void Invoke(Args... args) {
        std::shared_ptr<bool> alive = alive_;
        ++calling_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            std::shared_ptr<Entry> e = entries_[i];
            if (e->dead) continue;
            if (e->once) e->dead = true;
            e->fn(args...);
            if (!*alive) return;  // the owner went away inside the handler
        }
        if (--calling_ == 0) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        int token;
        bool once;
        bool dead = false;
        Handler fn;
    };
    int Push(Handler fn, bool once) {
        int token = nextToken_++;
        entries_.push_back(std::make_shared<Entry>(Entry{token, once, false, std::move(fn)}));
        return token;
    }
    void Drop(std::size_t i) {
        entries_[i]->dead = true;
        if (calling_ == 0) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void Compact() {
        std::size_t w = 0;
        for (std::size_t r = 0; r < entries_.size(); ++r)
            if (!entries_[r]->dead) entries_[w++] = std::move(entries_[r]);
        entries_.resize(w);
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int nextToken_ = 1;
    int calling_ = 0;
};

}  // namespace engine::ui
