#pragma once
// Memory of routines (their coroutine frames and the engine's records of them), kept in
// per-size free lists so that starting a routine on a steady frame does not allocate.
// Routines run on the main thread only, and so does this memory.
#include <cstddef>
#include <new>

namespace engine::detail {

void* AllocateRoutineMemory(std::size_t bytes);
void FreeRoutineMemory(void* p, std::size_t bytes) noexcept;

template <typename T>
struct RoutineAllocator {
    using value_type = T;
    RoutineAllocator() = default;
    template <typename U>
    RoutineAllocator(const RoutineAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(AllocateRoutineMemory(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeRoutineMemory(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const RoutineAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine::detail
