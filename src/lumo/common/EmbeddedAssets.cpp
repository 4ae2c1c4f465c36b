#include "lumo/common/EmbeddedAssets.h"

#include <map>

#include "EmbeddedPack.h"

#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::common {

namespace {

std::map<std::string, std::span<const uint8_t>, std::less<>>& registry()
{
    // Starts with the resource pack's data linked into the client (EmbeddedPack.h, generated
    // by the build); reading it here also keeps the linker from dropping it.
    static std::map<std::string, std::span<const uint8_t>, std::less<>> r = [] {
        std::map<std::string, std::span<const uint8_t>, std::less<>> pack;
        for (size_t i = 0; i < lumo::embedded::assetCount(); ++i) {
            const lumo::embedded::Asset& a = lumo::embedded::assets()[i];
            pack.emplace(a.name, std::span<const uint8_t>(a.data, a.size));
        }
        return pack;
    }();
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

void EmbeddedAssets::resetForTests()
{
    static std::map<std::string, std::span<const uint8_t>, std::less<>> first;
    static bool taken = false;
    if (!taken) {
        first = registry();
        taken = true;
    } else {
        registry() = first;
    }
}

void EmbeddedAssets::unregisterAsset(std::string_view name)
{
    auto it = registry().find(name);
    if (it != registry().end())
        registry().erase(it);
}

}
