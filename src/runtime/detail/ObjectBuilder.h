#pragma once

#include <string>
#include <unordered_map>

#include "runtime/Value.h"

namespace runtime::detail {

// Fills a ValueObject from a decoder: a repeated key replaces the earlier value in place, as
// ValueObject::set does, but in linear time, so an object with a huge number of members
// cannot stall the decoder.
class ObjectBuilder {
public:
    explicit ObjectBuilder(ValueObject& target) : mTarget(target) {}

    void set(std::string key, Value value)
    {
        auto& entries = mTarget.entries();
        if (mIndex.empty() && entries.size() < kLinearLimit) {
            if (Value* existing = mTarget.find(key))
                *existing = std::move(value);
            else
                entries.emplace_back(std::move(key), std::move(value));
            return;
        }
        if (mIndex.empty()) {
            for (size_t i = 0; i < entries.size(); ++i)
                mIndex.emplace(entries[i].first, i);
        }
        auto [it, inserted] = mIndex.emplace(key, entries.size());
        if (inserted)
            entries.emplace_back(std::move(key), std::move(value));
        else
            entries[it->second].second = std::move(value);
    }

private:
    static constexpr size_t kLinearLimit = 16;
    ValueObject& mTarget;
    std::unordered_map<std::string, size_t> mIndex;
};

}
