#pragma once

// Replaces the global allocator of a benchmark program so it can count heap allocations per
// frame. Include it from the program's one source file only: the replacements are ordinary
// definitions.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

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
// Display objects start on a cache line of their own, so they come from the aligned forms
// (the array forms call these).
void* operator new(std::size_t size, std::align_val_t align)
{
    bench_alloc::count.fetch_add(1, std::memory_order_relaxed);
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(align), size ? size : 1) == 0)
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// Allocations made so far.
inline uint64_t allocationCount() { return bench_alloc::count.load(std::memory_order_relaxed); }
