#pragma once

#include <cstdlib>
#include <new>

#include "engine/display/ObjectArena.h"

namespace engine_test {

// What the replaced aligned operator new of an allocation counter returns: what the program's
// own would (the engine's object arena, which display objects come from, as they start on a
// cache line of their own; the array forms call the single ones).
inline void* alignedAllocate(std::size_t size, std::align_val_t align)
{
    return engine::display::object_arena::allocate(size, align);
}

// Releases what alignedAllocate gave. Out of line: where GCC sees it inlined into a release of
// what the replaced operator new returned, it takes the free() for a mismatched release.
[[gnu::noinline]] inline void alignedFree(void* p) noexcept { engine::display::object_arena::release(p); }

}
