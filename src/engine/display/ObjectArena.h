#pragma once

#include <cstddef>
#include <new>

namespace engine::display::object_arena {

// Memory of the objects that ask for a cache line's alignment (display objects), taken from
// one region in the order they are made, with no allocator's header or alignment padding
// between them, on huge pages: on the C library's heap a walk over thousands of images crossed
// a 4 KB page every five, and the address translations took a third of the walk's and the
// setters' time. A freed block is reused by the next block of its size; the region is never
// given back. Anything else (another alignment, a block over 4 KB, a full or missing region)
// comes from the C library. Safe to call from any thread and before main.

// ::operator new's contract: throws std::bad_alloc when no memory is left.
void* allocate(std::size_t size, std::align_val_t align);
// Takes what allocate gave (from the region or the C library); null is ignored.
void release(void* p) noexcept;
// Whether p lies in the region.
bool holds(const void* p) noexcept;
// How many freed blocks wait for the next blocks of this size (of a line's alignment).
std::size_t freeBlocks(std::size_t size) noexcept;

}
