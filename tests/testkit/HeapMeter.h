#pragma once
// How much memory the program holds, for tests that bound the growth a session may cause.
//   HeapInUse: the bytes of live heap blocks. In the sanitizer build this is the sanitizer
//   allocator's own count, which leaves out what the sanitizer keeps for itself (freed blocks
//   held back in quarantine, shadow memory); elsewhere the C library's count. It is the
//   honest measure of what the program keeps, whatever the build.
//   ResidentBytes: the process's resident size from /proc/self/statm, which in the
//   sanitizer build includes the sanitizer's quarantine and shadow.
#include <cstddef>

namespace testkit {

std::size_t HeapInUse();
std::size_t ResidentBytes();

}  // namespace testkit
