// AllocationCounter: replaces the global operator new so a benchmark can count the heap allocations
// of its loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// Include in exactly one source of a benchmark program.
inline std::atomic<uint64_t> gAllocations{0};

// Kept out of line: once inlined, g++ 12 pairs malloc and free with new and delete and warns.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
