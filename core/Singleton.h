#pragma once
// Single instances of plain-class managers, controllers and models, created on first
// access and kept until the process ends.
#include <atomic>
#include <mutex>

namespace Vantrel {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        T* p = instance_.load(std::memory_order_acquire);
        if (p) return *p;
        std::lock_guard<std::mutex> lock(mutex_);
        p = instance_.load(std::memory_order_relaxed);
        if (!p) {
            // A throwing constructor leaves no instance; the next access tries again.
            p = new T();
            instance_.store(p, std::memory_order_release);
        }
        return *p;
    }

    // True once the instance exists (does not create it).
    static bool HasInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    // Each class built on the base has its own instance and its own lock.
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex mutex_;
};

}  // namespace Vantrel
