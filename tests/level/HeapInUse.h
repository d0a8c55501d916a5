// How many bytes the test program holds on the heap, for tests that play
// many levels and expect the heap to stay flat.
#ifndef KALVORA_TESTS_LEVEL_HEAP_IN_USE_H
#define KALVORA_TESTS_LEVEL_HEAP_IN_USE_H

#include <malloc.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALVORA_HEAP_FROM_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KALVORA_HEAP_FROM_ASAN 1
#endif
#ifdef KALVORA_HEAP_FROM_ASAN
// The sanitizer runtime's own count (not every compiler ships its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// Bytes the program holds on the heap right now; under AddressSanitizer its
// own allocator counts them.
inline std::size_t HeapInUse() {
#ifdef KALVORA_HEAP_FROM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

#endif  // KALVORA_TESTS_LEVEL_HEAP_IN_USE_H
