#pragma once
// Routines: C++20 coroutines run by the engine on a behaviour, resumed on later frames.
//
//   engine::Routine Ping() {
//       while (true) {
//           co_await engine::WaitForSeconds(1.0f);
//           Send();
//       }
//   }
//   StartCoroutine(Ping());
//
// Waits: WaitForNextFrame (after the next frame's updates), WaitForSeconds (scaled time),
// WaitForSecondsRealtime, WaitForEndOfFrame (after this frame's late updates and GUI),
// another running routine (co_await a Coroutine handle), or a nested routine
// (co_await SomeRoutine(), which starts it at once and waits for it to finish).
// A routine stops when its behaviour is disabled or destroyed, or when it is stopped.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/RoutineMemory.h"

namespace engine {

class Behaviour;
class Routine;

enum class WaitKind { NextFrame, Seconds, RealSeconds, EndOfFrame, Routine, Until };

// The engine's record of one running routine.
struct CoroutineData {
    std::coroutine_handle<> handle;
    Behaviour* owner = nullptr;
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;
    int suspendFrame = 0;
    std::shared_ptr<CoroutineData> awaited;
    std::function<bool()> predicate;
    bool done = false;     // finished, failed or stopped
    bool running = false;  // inside a resume right now
    std::exception_ptr error;

    ~CoroutineData();
};

// Handle to a started routine (compare, stop, wait for it).
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<CoroutineData> d) : data_(std::move(d)) {}
    bool valid() const { return data_ != nullptr; }
    bool done() const { return !data_ || data_->done; }
    const std::shared_ptr<CoroutineData>& data() const { return data_; }
    bool operator==(const Coroutine& o) const { return data_ == o.data_; }

    bool await_ready() const noexcept { return done(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<CoroutineData> data_;
};

class Routine {
public:
    struct promise_type {
        CoroutineData* self = nullptr;
        static void* operator new(std::size_t bytes) { return detail::AllocateRoutineMemory(bytes); }
        static void operator delete(void* p, std::size_t bytes) noexcept { detail::FreeRoutineMemory(p, bytes); }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            if (self) self->error = std::current_exception();
        }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame over to the engine.
    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Nested routine: starts on the same behaviour at once; the caller waits for it.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
void SuspendFor(CoroutineData* self, WaitKind kind, double until);
double ScaledNow();
double RealNow();
}  // namespace detail

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SuspendFor(h.promise().self, WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SuspendFor(h.promise().self, WaitKind::Seconds, detail::ScaledNow() + seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SuspendFor(h.promise().self, WaitKind::RealSeconds, detail::RealNow() + seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        detail::SuspendFor(h.promise().self, WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame (after the updates) on which the predicate is true.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        detail::SuspendFor(h.promise().self, WaitKind::Until, 0);
        h.promise().self->predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

template <typename P>
void Coroutine::await_suspend(std::coroutine_handle<P> h) const {
    CoroutineData* self = h.promise().self;
    detail::SuspendFor(self, WaitKind::Routine, 0);
    self->awaited = data_;
}

}  // namespace engine
