#pragma once

#include <cstdlib>
#include <new>

namespace engine_test {

// What the replaced aligned operator new of an allocation counter returns: memory that free()
// releases, as the replaced operator delete does. Display objects start on a cache line of
// their own, so they come from the aligned forms (the array forms call the single ones).
inline void* alignedAllocate(std::size_t size, std::align_val_t align)
{
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(align), size ? size : 1) == 0)
        return p;
    throw std::bad_alloc();
}

// Releases what alignedAllocate gave. Out of line: where GCC sees it inlined into a release of
// what the replaced operator new returned, it takes the free() for a mismatched release.
[[gnu::noinline]] inline void alignedFree(void* p) noexcept { std::free(p); }

}
