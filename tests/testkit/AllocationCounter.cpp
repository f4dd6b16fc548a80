#include "testkit/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TESTKIT_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTKIT_SANITIZED 1
#endif
#endif

namespace testkit {
namespace {

// Constant-initialised: readable from the first allocation of the program on.
AllocationCounter*& Active() {
    thread_local AllocationCounter* active = nullptr;
    return active;
}

#ifdef TESTKIT_SANITIZED
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*))
    __attribute__((weak));

void OnMalloc(const volatile void*, std::size_t) { AllocationCounter::Counted(); }
void OnFree(const volatile void*) {}

bool Install() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                  __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    return installed;
}
#else
bool Install() { return true; }
#endif

}  // namespace

AllocationCounter::AllocationCounter() : previous_(Active()) {
    Install();
    Active() = this;
}

AllocationCounter::~AllocationCounter() { Active() = previous_; }

bool AllocationCounter::Available() { return Install(); }

void AllocationCounter::Counted() noexcept {
    if (AllocationCounter* c = Active()) ++c->count_;
}

}  // namespace testkit

#ifndef TESTKIT_SANITIZED
// The sanitizer has its own allocator (and hooks into it); elsewhere the global operator new
// is replaced by one that counts and takes its memory from malloc. The library's array,
// nothrow and sized forms end up in these; over-aligned requests are not counted.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    testkit::AllocationCounter::Counted();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
