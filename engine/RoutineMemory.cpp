#include "engine/RoutineMemory.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_ASAN 1
#endif
#endif
#ifdef VANTREL_ASAN
#include <sanitizer/asan_interface.h>
// A block waiting in a free list is poisoned past its link, so a routine used after its
// end is still caught. The link stays readable: the leak checker ignores pointers held in
// poisoned memory and would report the rest of the list as leaked.
#define POISON(p, n) ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(p) + sizeof(FreeBlock), (n) - sizeof(FreeBlock))
#define UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<char*>(p) + sizeof(FreeBlock), (n) - sizeof(FreeBlock))
#else
#define POISON(p, n) ((void)(p), (void)(n))
#define UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;          // blocks of 64 .. 2048 bytes
constexpr std::size_t kMaxKeptPerClass = 512;  // more than this goes back to the system

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, kClasses> head{};
    std::array<std::size_t, kClasses> count{};
    bool alive = true;  // memory released after the lists are gone goes straight back

    constexpr FreeLists() = default;
    ~FreeLists() {
        alive = false;
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* b = head[c]) {
                UNPOISON(b, (c + 1) * kGranule);
                head[c] = b->next;
                ::operator delete(b);
            }
        }
    }
};

// Constant-initialised, so it is destroyed after every object built at run time.
constinit FreeLists lists;

// Size class of a request, or kClasses when it is too large to keep.
std::size_t ClassOf(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    const std::size_t c = (bytes + kGranule - 1) / kGranule - 1;
    return c < kClasses ? c : kClasses;
}

}  // namespace

void* AllocateRoutineMemory(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c == kClasses || !lists.alive) return ::operator new(bytes);
    if (FreeBlock* b = lists.head[c]) {
        UNPOISON(b, (c + 1) * kGranule);
        lists.head[c] = b->next;
        --lists.count[c];
        return b;
    }
    return ::operator new((c + 1) * kGranule);
}

void FreeRoutineMemory(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    const std::size_t c = ClassOf(bytes);
    if (c == kClasses || !lists.alive || lists.count[c] >= kMaxKeptPerClass) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<FreeBlock*>(p);
    b->next = lists.head[c];
    lists.head[c] = b;
    ++lists.count[c];
    POISON(b, (c + 1) * kGranule);
}

}  // namespace engine::detail
