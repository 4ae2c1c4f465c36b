#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::utils {

// A set of pointers with constant-time insert and erase: open addressing with linear probing,
// where erasing shifts the entries behind back rather than leaving markers. It allocates only
// to grow, so inserting and erasing the same few pointers every frame allocates nothing.
template <class T>
class PointerSet {
public:
    // False when the pointer was there already, or is null.
    bool insert(const T* value)
    {
        if (!value || contains(value))
            return false;
        if ((mSize + 1) * 2 > mSlots.size())
            grow();
        place(value);
        ++mSize;
        return true;
    }

    // False when the pointer was not there.
    bool erase(const T* value)
    {
        size_t i = find(value);
        if (i == kNone)
            return false;
        mSlots[i] = nullptr;
        --mSize;
        const size_t mask = mSlots.size() - 1;
        for (size_t j = (i + 1) & mask; mSlots[j]; j = (j + 1) & mask) {
            // An entry stays where it is when its home lies cyclically after the hole and up to it.
            const size_t k = home(mSlots[j]);
            const bool stays = i < j ? (i < k && k <= j) : (i < k || k <= j);
            if (!stays) {
                mSlots[i] = mSlots[j];
                mSlots[j] = nullptr;
                i = j;
            }
        }
        return true;
    }

    bool contains(const T* value) const { return find(value) != kNone; }
    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }

private:
    static constexpr size_t kNone = ~size_t(0);

    size_t home(const T* value) const
    {
        // Fibonacci hashing: the top bits of the product, which mix every bit of the address.
        const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> mShift);
    }

    size_t find(const T* value) const
    {
        if (mSize == 0 || !value)
            return kNone;
        const size_t mask = mSlots.size() - 1;
        for (size_t i = home(value); mSlots[i]; i = (i + 1) & mask)
            if (mSlots[i] == value)
                return i;
        return kNone;
    }

    void place(const T* value)
    {
        const size_t mask = mSlots.size() - 1;
        size_t i = home(value);
        while (mSlots[i])
            i = (i + 1) & mask;
        mSlots[i] = value;
    }

    void grow()
    {
        std::vector<const T*> old = std::move(mSlots);
        const size_t capacity = old.empty() ? 8 : old.size() * 2;
        mSlots.assign(capacity, nullptr);
        mShift = 64 - std::countr_zero(capacity);
        for (const T* value : old)
            if (value)
                place(value);
    }

    std::vector<const T*> mSlots;
    size_t mSize = 0;
    int mShift = 64;
};

}
