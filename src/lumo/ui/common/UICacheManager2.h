#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::common {

// The page cache: the pages of the most visited screens stay alive after the player leaves
// them, for at most MAX_PAGES screens besides the one on display; the oldest screen goes
// first and its pages are disposed. At logout the whole cache is disposed.
class UICacheManager2 {
public:
    static constexpr int32_t MAX_PAGES = 2;
    static constexpr std::array<const char*, 13> NEED_CACHE_PAGES { "01", "02", "03", "04", "06", "05", "0101", "0102",
        "0103", "0104", "09", "9901", "9902" };

    static UICacheManager2& getInstance();
    static void resetInstance();

    bool needCache(const std::string& code) const;
    void cachePage(const runtime::Ref<components::VQToolkitControl>& page);
    runtime::Ref<components::VQToolkitControl> getUIFromCachePage(const components::PageClass& cls, const std::string& code) const;
    bool isInCache(const std::string& code) const;
    // Whether the cache holds this very page.
    bool holds(const components::VQToolkitControl* page) const;
    void deletePage(const std::string& code);
    // Disposes every kept page; the next getInstance() makes a new, empty cache.
    void destory();

    const std::vector<std::string>& cacheKeys() const { return _cacheKeys; }
    std::vector<runtime::Ref<components::VQToolkitControl>> pages() const;

    bool openCache = true;

private:
    static runtime::Ref<components::VQToolkitControl> getPage(const std::vector<runtime::Ref<components::VQToolkitControl>>& list,
        const components::PageClass& cls);

    std::map<std::string, std::vector<runtime::Ref<components::VQToolkitControl>>> _cachedPages;
    std::vector<std::string> _cacheKeys;
};

}
