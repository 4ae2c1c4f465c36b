#include "lumo/common/EmbeddedAssets.h"

#include <map>

#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::common {

namespace {

std::map<std::string, std::span<const uint8_t>, std::less<>>& registry()
{
    static std::map<std::string, std::span<const uint8_t>, std::less<>> r;
    return r;
}

}

void EmbeddedAssets::registerAsset(std::string_view name, std::span<const uint8_t> bytes)
{
    registry()[std::string(name)] = bytes;
}

bool EmbeddedAssets::has(std::string_view name) { return registry().find(name) != registry().end(); }

runtime::Ref<runtime::utils::ByteArray> EmbeddedAssets::create(std::string_view name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        throw runtime::Error("No embedded data named " + std::string(name));
    return runtime::make<runtime::utils::ByteArray>(it->second);
}

void EmbeddedAssets::unregisterAsset(std::string_view name)
{
    auto it = registry().find(name);
    if (it != registry().end())
        registry().erase(it);
}

}
