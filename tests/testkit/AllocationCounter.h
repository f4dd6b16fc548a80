#pragma once
// Counts heap allocations made on this thread while a counter is alive, for tests of paths
// that must not allocate. In the sanitizer build it counts every allocation through the
// sanitizer allocator's hooks; in the other builds, every allocation made through the
// global operator new, which this kit replaces in the test programs that use a counter
// (all the C++ code allocates that way). Where neither can count, Available() is false and
// the test should skip.
#include <cstddef>

namespace testkit {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    static bool Available();
    std::size_t Count() const { return count_; }

    // Called for each allocation on this thread (by the hook or the replacement).
    static void Counted() noexcept;

private:
    AllocationCounter* previous_;
    std::size_t count_ = 0;
};

}  // namespace testkit
