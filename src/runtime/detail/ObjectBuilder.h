#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace runtime::detail {

// Fills a ValueObject from a decoder: a repeated key keeps its first place and takes the last
// value, as ValueObject::set does, but in linear time, so an object with a huge number of
// members cannot stall the decoder. Up to a few members, decoded keys being nearly always
// distinct, a key is compared with the earlier ones only when its bit in a small filter of
// the keys seen is already set. Past that, members are appended with their keys' hashes and
// finish() settles the repeats in one pass over the hashes split by their top bits, each part
// small enough for the cache: a table probed once per member at random is a cache miss per
// member once it outgrows the cache.
class ObjectBuilder {
public:
    // A value a repeated key replaces goes to `displaced` when given (a decoder whose reference
    // table may still name it), else it is freed.
    explicit ObjectBuilder(ValueObject& target, std::vector<Value>* displaced = nullptr) : mTarget(target), mDisplaced(displaced)
    {
        for (const auto& entry : mTarget.entries())
            mSeen |= bit(entry.first);
    }

    // The target is whole once finish() has run.
    void set(std::string_view key, Value value)
    {
        auto& entries = mTarget.entries();
        if (!mDeferred) {
            if (entries.size() < kLinearLimit) {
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
            defer();
        }
        mHashes.push_back(hash(key));
        // Four times over: each growth moves every member, and a large object grows many times.
        if (entries.size() == entries.capacity()) [[unlikely]]
            entries.reserve(4 * entries.size());
        entries.emplace_back(key, std::move(value));
    }

    // The number of members expected, so a large object sizes its hashes once.
    void expect(size_t members) { mExpected = members; }

    // Settles the keys set more than once since the first few members: each keeps its first
    // place and takes its last value, and the later places close up.
    void finish();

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
    // Inline, and a few multiplications for a key of up to 16 bytes (nearly every key): the
    // library's hash is a call and a loop per key. Top and bottom bits both mix every byte,
    // one choosing the part, the other the slot.
    static uint64_t hash(std::string_view key)
    {
        const char* p = key.data();
        size_t n = key.size();
        uint64_t seed = 0x9E3779B97F4A7C15ull ^ n;
        uint64_t a = 0, b = 0;
        if (n > 16) {
            for (; n > 16; p += 16, n -= 16)
                seed = mix(load64(p) ^ 0xD6E8FEB86659FD93ull, load64(p + 8) ^ seed);
            a = load64(p + n - 16);
            b = load64(p + n - 8);
        } else if (n >= 8) {
            a = load64(p);
            b = load64(p + n - 8);
        } else if (n >= 4) {
            a = load32(p);
            b = load32(p + n - 4);
        } else if (n > 0) {
            a = (uint64_t(uint8_t(p[0])) << 16) | (uint64_t(uint8_t(p[n / 2])) << 8) | uint8_t(p[n - 1]);
        }
        return mix(seed ^ 0xA0761D6478BD642Full, mix(a ^ 0xE7037ED1A0B428DBull, b ^ seed));
    }
    static uint64_t mix(uint64_t a, uint64_t b)
    {
        unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }
    static uint64_t load64(const char* p)
    {
        uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static uint64_t load32(const char* p)
    {
        uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    void replace(Value& at, Value value)
    {
        if (mDisplaced) [[unlikely]]
            mDisplaced->push_back(std::move(at));
        at = std::move(value);
    }

    void defer()
    {
        const auto& entries = mTarget.entries();
        mHashes.reserve(std::max(mExpected, entries.size() + 1));
        for (const auto& entry : entries)
            mHashes.push_back(hash(entry.first));
        mDeferred = true;
    }

    static constexpr size_t kLinearLimit = 16;
    ValueObject& mTarget;
    std::vector<Value>* mDisplaced;
    uint64_t mSeen = 0;
    size_t mExpected = 0;
    bool mDeferred = false;
    // The hash of every member's key, in member order, once deferred.
    std::vector<uint64_t> mHashes;
};

inline void ObjectBuilder::finish()
{
    if (!mDeferred)
        return;
    mDeferred = false;
    auto& entries = mTarget.entries();
    const size_t count = mHashes.size();
    // Parts of about 1,024 members, by the hashes' top bits: a part's table fits the first
    // caches, and a member's place is written to one of few enough parts for the second.
    int bits = 0;
    while (bits < 24 && (size_t(1024) << bits) < count)
        ++bits;
    auto partOf = [bits](uint64_t h) { return bits ? static_cast<size_t>(h >> (64 - bits)) : 0; };
    std::vector<uint32_t> starts((size_t(1) << bits) + 1, 0);
    for (uint64_t h : mHashes)
        ++starts[partOf(h) + 1];
    for (size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    // Each member's place and the hash's low half, grouped by part, in member order within one.
    struct Member {
        uint32_t place;
        uint32_t tag;
    };
    std::vector<Member> members(count);
    {
        std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
        for (size_t i = 0; i < count; ++i)
            members[next[partOf(mHashes[i])]++] = { static_cast<uint32_t>(i), static_cast<uint32_t>(mHashes[i]) };
    }
    std::vector<uint64_t>().swap(mHashes);
    std::vector<uint32_t> repeats;
    std::vector<uint32_t> table;
    for (size_t part = 0; part + 1 < starts.size(); ++part) {
        const uint32_t from = starts[part], to = starts[part + 1];
        size_t size = 16;
        while (size < 2 * size_t(to - from))
            size *= 2;
        // Positions in `members` plus one (0 is free), at most half full.
        table.assign(size, 0);
        const size_t mask = size - 1;
        for (uint32_t k = from; k < to; ++k) {
            const Member m = members[k];
            size_t at = m.tag & mask;
            for (; table[at] != 0; at = (at + 1) & mask) {
                const Member& earlier = members[table[at] - 1];
                if (earlier.tag == m.tag && entries[earlier.place].first == entries[m.place].first)
                    break;
            }
            if (table[at] == 0) {
                table[at] = k + 1;
                continue;
            }
            // Members come in order within a part: the earlier one holds the first place.
            replace(entries[members[table[at] - 1].place].second, std::move(entries[m.place].second));
            repeats.push_back(m.place);
        }
    }
    if (repeats.empty())
        return;
    std::sort(repeats.begin(), repeats.end());
    size_t kept = repeats.front();
    size_t next = 0;
    for (size_t i = repeats.front(); i < count; ++i) {
        if (next < repeats.size() && repeats[next] == i) {
            ++next;
            continue;
        }
        entries[kept++] = std::move(entries[i]);
    }
    while (entries.size() > kept)
        entries.pop_back();
}

}
