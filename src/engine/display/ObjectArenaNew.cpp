#include <new>

#include "engine/display/ObjectArena.h"

// The aligned forms of the global allocator, for a program that does not replace them itself
// (the tests' allocation counter does, and routes to the arena too); the other aligned forms
// call these. A sanitizer build keeps its own allocator, which watches every block.
#if !defined(__SANITIZE_ADDRESS__)

void* operator new(std::size_t size, std::align_val_t align) { return engine::display::object_arena::allocate(size, align); }
void operator delete(void* p, std::align_val_t) noexcept { engine::display::object_arena::release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { engine::display::object_arena::release(p); }

#endif
