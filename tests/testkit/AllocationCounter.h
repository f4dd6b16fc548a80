#pragma once
// Counts heap allocations made on this thread while a counter is alive, for tests of
// paths that must not allocate. It relies on the sanitizer allocator's hooks, so it only
// counts in sanitizer builds; elsewhere Available() is false and the test should skip.
#include <cstddef>

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*))
    __attribute__((weak));

namespace testkit {

class AllocationCounter {
public:
    AllocationCounter() : previous_(Active()) {
        Installed();
        Active() = this;
    }
    ~AllocationCounter() { Active() = previous_; }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    static bool Available() { return Installed(); }
    std::size_t Count() const { return count_; }

private:
    static AllocationCounter*& Active() {
        thread_local AllocationCounter* active = nullptr;
        return active;
    }
    static void OnMalloc(const volatile void*, std::size_t) {
        if (AllocationCounter* c = Active()) ++c->count_;
    }
    static void OnFree(const volatile void*) {}
    static bool Installed() {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                      __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        return installed;
    }

    AllocationCounter* previous_;
    std::size_t count_ = 0;
};

}  // namespace testkit
