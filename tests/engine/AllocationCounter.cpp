#include "AllocationCounter.h"

#include "AlignedAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting { false };
std::atomic<long> gAllocations { 0 };
}

// Replaces the global allocator of the programs that link this file (the engine and toolkit
// tests, the benchmarks that count allocations per frame), so steady-state frames can be shown
// to allocate nothing. A sanitizer build keeps its own allocator (and skips the count).
#if !defined(__SANITIZE_ADDRESS__)

void* operator new(std::size_t size)
{
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, std::align_val_t align)
{
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    return engine_test::alignedAllocate(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept { engine_test::alignedFree(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { engine_test::alignedFree(p); }

#endif

namespace engine_test {

bool countingAllocationsWorks()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

void startCountingAllocations()
{
    gAllocations = 0;
    gCounting = true;
}

long countedAllocations() { return gAllocations.load(std::memory_order_relaxed); }

long stopCountingAllocations()
{
    gCounting = false;
    return gAllocations.load();
}

}
