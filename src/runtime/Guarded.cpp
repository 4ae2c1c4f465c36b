#include "runtime/Guarded.h"

#include <set>
#include <string>
#include <utility>

#include "runtime/Log.h"
#include "runtime/Singletons.h"

namespace runtime::detail {

namespace {

// Errors already reported. Bounded: a stream of ever-new messages starts the set afresh
// rather than growing it, at the cost of repeating an old line.
constexpr size_t kMaxRemembered = 256;

std::set<std::pair<std::string, std::string>>& reported()
{
    static auto* seen = [] {
        auto* set = new std::set<std::pair<std::string, std::string>>;
        registerSingletonReset([set] { set->clear(); });
        return set;
    }();
    return *seen;
}

}

void reportUncaught(std::string_view phase, std::string_view message)
{
    auto& seen = reported();
    if (seen.size() >= kMaxRemembered)
        seen.clear();
    if (!seen.emplace(std::string(phase), std::string(message)).second)
        return;
    trace("Uncaught error in " + std::string(phase) + ": " + std::string(message));
}

}
