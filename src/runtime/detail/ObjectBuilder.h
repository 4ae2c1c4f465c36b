#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace runtime::detail {

// Fills a ValueObject from a decoder: a repeated key replaces the earlier value in place, as
// ValueObject::set does, but in linear time, so an object with a huge number of members
// cannot stall the decoder. Past a few members, keys are found through a flat table of
// positions, sized once when the decoder knows the count. Below that, decoded keys being
// nearly always distinct, a key is compared with the earlier ones only when its bit in a
// small filter of the keys seen is already set.
class ObjectBuilder {
public:
    // A value a repeated key replaces goes to `displaced` when given (a decoder whose reference
    // table may still name it), else it is freed.
    explicit ObjectBuilder(ValueObject& target, std::vector<Value>* displaced = nullptr) : mTarget(target), mDisplaced(displaced)
    {
        for (const auto& entry : mTarget.entries())
            mSeen |= bit(entry.first);
    }

    void set(std::string_view key, Value value)
    {
        auto& entries = mTarget.entries();
        if (mSlots.empty() && entries.size() < kLinearLimit) {
            uint64_t b = bit(key);
            if (mSeen & b) {
                if (Value* existing = mTarget.find(key)) {
                    replace(*existing, std::move(value));
                    return;
                }
            }
            mSeen |= b;
            entries.emplace_back(key, std::move(value));
            return;
        }
        if ((entries.size() + 1) * 2 > mSlots.size())
            rehash(std::max<size_t>(entries.size() + 1, mExpected));
        uint64_t hash = std::hash<std::string_view> {}(key);
        uint32_t tag = static_cast<uint32_t>(hash >> 32);
        size_t mask = mSlots.size() - 1;
        size_t at = hash & mask;
        for (; mSlots[at].position != 0; at = (at + 1) & mask) {
            if (mSlots[at].tag != tag)
                continue;
            auto& existing = entries[mSlots[at].position - 1];
            if (existing.first == key) {
                replace(existing.second, std::move(value));
                return;
            }
        }
        mSlots[at] = { static_cast<uint32_t>(entries.size() + 1), tag };
        entries.emplace_back(key, std::move(value));
    }

    // The number of members expected, so a large object sizes its index once.
    void expect(size_t members) { mExpected = members; }

    // One of 64 bits from the key's length and its first and last characters.
    static uint64_t bit(std::string_view key)
    {
        if (key.empty())
            return 1;
        uint32_t h = static_cast<uint32_t>(key.size()) * 0x9E3779B1u;
        h ^= static_cast<unsigned char>(key.front()) * 0x85EBCA77u;
        h ^= static_cast<unsigned char>(key.back()) * 0xC2B2AE3Du;
        return uint64_t(1) << (h >> 26);
    }

private:
    // An open-addressed table of entry positions plus one (0 is free), at most half full.
    // Positions, not keys: the entries' texts move when the vector grows. The tag (the
    // hash's high half) spares reading an entry whose key differs.
    struct Slot {
        uint32_t position;
        uint32_t tag;
    };

    void replace(Value& at, Value value)
    {
        if (mDisplaced) [[unlikely]]
            mDisplaced->push_back(std::move(at));
        at = std::move(value);
    }

    void rehash(size_t members)
    {
        size_t size = 64;
        while (size < members * 2)
            size *= 2;
        mSlots.assign(size, Slot { 0, 0 });
        const auto& entries = mTarget.entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            uint64_t hash = std::hash<std::string_view> {}(entries[i].first);
            size_t at = hash & (size - 1);
            while (mSlots[at].position != 0)
                at = (at + 1) & (size - 1);
            mSlots[at] = { static_cast<uint32_t>(i + 1), static_cast<uint32_t>(hash >> 32) };
        }
    }

    static constexpr size_t kLinearLimit = 16;
    ValueObject& mTarget;
    std::vector<Value>* mDisplaced;
    uint64_t mSeen = 0;
    size_t mExpected = 0;
    std::vector<Slot> mSlots;
};

}
