#include "engine/utils/InternedName.h"

#include <mutex>
#include <unordered_set>

namespace engine::utils {

namespace {

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

}

InternedName::InternedName(std::string_view text)
{
    // Nodes of an unordered set never move, so the addresses stay valid as it grows.
    static std::mutex lock;
    static std::unordered_set<std::string, Hash, std::equal_to<>> names;
    std::lock_guard guard(lock);
    auto it = names.find(text);
    if (it == names.end())
        it = names.emplace(text).first;
    mText = &*it;
}

}
