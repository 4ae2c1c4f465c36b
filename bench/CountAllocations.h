#pragma once

// Replaces the global allocator of a benchmark program so it can count heap allocations per
// frame. Include it from the program's one source file only: the replacements are ordinary
// definitions.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "../tests/engine/AlignedAllocation.h"

namespace bench_alloc {
inline std::atomic<uint64_t> count { 0 };
}

// Every C++ heap allocation of the process passes here.
void* operator new(std::size_t size)
{
    bench_alloc::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    bench_alloc::count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, std::align_val_t align)
{
    bench_alloc::count.fetch_add(1, std::memory_order_relaxed);
    return engine_test::alignedAllocate(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept { engine_test::alignedFree(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { engine_test::alignedFree(p); }

// Allocations made so far.
inline uint64_t allocationCount() { return bench_alloc::count.load(std::memory_order_relaxed); }
