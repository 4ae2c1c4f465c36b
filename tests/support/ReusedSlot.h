#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "runtime/Object.h"

namespace testing_support {

// Makes each object in the same block of memory, as the heap does when it hands a freed
// block straight back, so a test can show that nothing takes a new object for the freed one
// at its address. A make() while the last object's block is still referenced (by a Ref or a
// weak_ptr) throws instead of overwriting it.
class ReusedSlot {
public:
    explicit ReusedSlot(size_t bytes = 1 << 16) : mStorage((bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)) {}

    template <class T, class... Args>
    runtime::Ref<T> make(Args&&... args)
    {
        return std::allocate_shared<T>(Allocator<T>(this), std::forward<Args>(args)...);
    }

private:
    template <class T>
    struct Allocator {
        using value_type = T;
        ReusedSlot* slot;

        explicit Allocator(ReusedSlot* s) : slot(s) {}
        template <class U>
        Allocator(const Allocator<U>& other) : slot(other.slot)
        {
        }

        T* allocate(size_t n)
        {
            if (slot->mInUse || n * sizeof(T) > slot->mStorage.size() * sizeof(std::max_align_t))
                throw std::bad_alloc();
            slot->mInUse = true;
            return reinterpret_cast<T*>(slot->mStorage.data());
        }
        void deallocate(T*, size_t) { slot->mInUse = false; }

        template <class U>
        bool operator==(const Allocator<U>& other) const
        {
            return slot == other.slot;
        }
    };

    std::vector<std::max_align_t> mStorage;
    bool mInUse = false;
};

}
