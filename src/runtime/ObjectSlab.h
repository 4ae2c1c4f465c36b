#pragma once

#include <cstddef>
#include <memory>

namespace runtime {

// Slots for the objects of one thread, the first that makes one (the engine's), so that objects
// of one kind made one after another lie one after another in memory: a container's children are
// then walked in a line, not through a scatter of heap blocks. Each size class (a multiple of a
// cache line) takes its slots from chunks of its own, in order; a slot given back is reused
// before the chunk grows. Objects made on any other thread come from the ordinary heap; a slot
// released on another thread is handed back to the owner, which reuses it on its next making.
namespace slab {

inline constexpr std::size_t kLine = 64;
inline constexpr std::size_t kLargestSlot = 2048;
// A line of slots breaks only where a chunk ends.
inline constexpr std::size_t kChunkBytes = 64 * 1024;

// Whether a block of this size and alignment takes a slot (both sides of an allocation agree).
constexpr bool fits(std::size_t bytes, std::size_t alignment) { return bytes != 0 && bytes <= kLargestSlot && alignment <= kLine; }

// Whether this thread owns the slots; the first thread that asks becomes the owner.
bool onOwnerThread();

// A slot of at least `bytes` (fits() must hold); the owner thread only.
void* take(std::size_t bytes);
// Gives a slot back, from any thread.
void give(void* slot, std::size_t bytes) noexcept;

// What the slots hold, as the owner sees them (other threads see nothing): the bytes of chunks taken from the heap (never
// given back: they hold the slots reused next) and the slots now in use.
struct Figures {
    std::size_t chunkBytes = 0;
    std::size_t slotsInUse = 0;
};
Figures figures();

}

// The allocator runtime::make gives the objects that ask for slots. Whether a block comes from a
// slot is settled when the allocator is made (on the owner thread or not) and by the block's
// size, so the release, from any thread, takes the same path.
template <class T>
class SlabAllocator {
public:
    using value_type = T;

    explicit SlabAllocator(bool inSlab) noexcept : mInSlab(inSlab) { }
    template <class U>
    SlabAllocator(const SlabAllocator<U>& other) noexcept : mInSlab(other.inSlab()) { }

    T* allocate(std::size_t n)
    {
        if (mInSlab && slab::fits(n * sizeof(T), alignof(T)))
            return static_cast<T*>(slab::take(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (mInSlab && slab::fits(n * sizeof(T), alignof(T)))
            slab::give(p, n * sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }

    bool inSlab() const { return mInSlab; }
    template <class U>
    bool operator==(const SlabAllocator<U>& other) const
    {
        return mInSlab == other.inSlab();
    }

private:
    bool mInSlab;
};

}
