#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace lumo::ui::common {

// Raw files of UI atlases and per-item pictures kept in memory, so that a file read once
// need not be read again. `key` is the level: 0 caches nothing; 1 lets the resource images
// use the ri maps; 2 also lets the UI atlas loader use the ui maps. No eviction.
class UICacheManager {
public:
    static UICacheManager& getInstance();

    std::map<std::string, runtime::Ref<runtime::utils::ByteArray>, std::less<>> riCache;
    std::map<std::string, std::string, std::less<>> riXMLCache;
    std::map<std::string, runtime::Ref<runtime::utils::ByteArray>, std::less<>> uiCache;
    std::map<std::string, std::string, std::less<>> uiXMLCache;
    int32_t key = 0;

    bool uiHasCached(std::string_view name) const;
    // A new copy of the cached bytes (position at its end), or null.
    runtime::Ref<runtime::utils::ByteArray> getUICacheData(std::string_view name) const;
    std::optional<std::string> getUIXMLCacheData(std::string_view name) const;
    bool riHasCached(std::string_view name) const;
    runtime::Ref<runtime::utils::ByteArray> getRiCacheData(std::string_view name) const;
    std::optional<std::string> getRiXMLCacheData(std::string_view name) const;

    // Empty maps and level 0 (tests).
    void resetForTests();

    // A copy of `bytes` as the loaders store it.
    static runtime::Ref<runtime::utils::ByteArray> copyOf(const runtime::utils::ByteArray& bytes);
};

}
