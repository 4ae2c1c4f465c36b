/*
 * Looks up cached file bytes and their XML texts by name, in two parallel pairs of maps that share
 * the same three template helpers. Bytes leave as fresh copies, so a reader that moves or changes
 * its array does not touch the kept one. The level in key is not consulted here: a lookup answers
 * the same at every level.
 */
#include "lumo/ui/common/UICacheManager.h"

#include "runtime/utils/ByteArray.h"

namespace lumo::ui::common {

using runtime::Ref;
using runtime::utils::ByteArray;

namespace {

// A name counts as cached only when both halves are usable: null bytes or an empty text make it a
// miss.
template <class Bytes, class Texts>
bool hasBoth(const Bytes& bytes, const Texts& texts, std::string_view name)
{
    auto b = bytes.find(name);
    auto t = texts.find(name);
    return b != bytes.end() && b->second && t != texts.end() && !t->second.empty();
}

template <class Bytes>
Ref<ByteArray> copyFrom(const Bytes& bytes, std::string_view name)
{
    auto it = bytes.find(name);
    if (it == bytes.end() || !it->second)
        return nullptr;
    return UICacheManager::copyOf(*it->second);
}

template <class Texts>
std::optional<std::string> textFrom(const Texts& texts, std::string_view name)
{
    auto it = texts.find(name);
    // Only an absent entry gives nullopt. A stored empty text comes back as an empty string,
    // although hasBoth calls it a miss.
    if (it == texts.end())
        return std::nullopt;
    return it->second;
}

}

UICacheManager& UICacheManager::getInstance()
{
    static UICacheManager instance;
    return instance;
}

void UICacheManager::resetForTests()
{
    // Emptied in place, so references from getInstance stay valid.
    riCache.clear();
    riXMLCache.clear();
    uiCache.clear();
    uiXMLCache.clear();
    key = 0;
}

Ref<ByteArray> UICacheManager::copyOf(const ByteArray& bytes)
{
    auto copy = runtime::make<ByteArray>();
    copy->writeBytes(bytes.data(), bytes.length());
    return copy;
}

bool UICacheManager::uiHasCached(std::string_view name) const { return hasBoth(uiCache, uiXMLCache, name); }
Ref<ByteArray> UICacheManager::getUICacheData(std::string_view name) const { return copyFrom(uiCache, name); }
std::optional<std::string> UICacheManager::getUIXMLCacheData(std::string_view name) const { return textFrom(uiXMLCache, name); }
bool UICacheManager::riHasCached(std::string_view name) const { return hasBoth(riCache, riXMLCache, name); }
Ref<ByteArray> UICacheManager::getRiCacheData(std::string_view name) const { return copyFrom(riCache, name); }
std::optional<std::string> UICacheManager::getRiXMLCacheData(std::string_view name) const { return textFrom(riXMLCache, name); }

}
