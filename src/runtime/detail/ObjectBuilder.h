#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/Value.h"

namespace runtime::detail {

// Fills a ValueObject from a decoder: a repeated key replaces the earlier value in place, as
// ValueObject::set does, but in linear time, so an object with a huge number of members
// cannot stall the decoder. Decoded keys are nearly always distinct, so a key is compared
// with the earlier ones only when its bit in a small filter of the keys seen is already set.
class ObjectBuilder {
public:
    explicit ObjectBuilder(ValueObject& target) : mTarget(target)
    {
        for (const auto& entry : mTarget.entries())
            mSeen |= bit(entry.first);
    }

    void set(std::string_view key, Value value)
    {
        auto& entries = mTarget.entries();
        if (mIndex.empty() && entries.size() < kLinearLimit) {
            uint64_t b = bit(key);
            if (mSeen & b) {
                if (Value* existing = mTarget.find(key)) {
                    *existing = std::move(value);
                    return;
                }
            }
            mSeen |= b;
            entries.emplace_back(key, std::move(value));
            return;
        }
        if (mIndex.empty()) {
            for (size_t i = 0; i < entries.size(); ++i)
                mIndex.emplace(entries[i].first, i);
        }
        auto [it, inserted] = mIndex.emplace(std::string(key), entries.size());
        if (inserted)
            entries.emplace_back(key, std::move(value));
        else
            entries[it->second].second = std::move(value);
    }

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
    static constexpr size_t kLinearLimit = 16;
    ValueObject& mTarget;
    uint64_t mSeen = 0;
    // Owns its keys: the entries' texts move when the vector grows.
    std::unordered_map<std::string, size_t> mIndex;
};

}
