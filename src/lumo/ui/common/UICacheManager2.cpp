/*
 * Keeps pages alive in lists grouped by page code, beside a separate vector of codes that runs
 * from oldest to newest. cachePage files a page, renews its code and evicts from the front;
 * lookups read the lists; deletePage takes out one list and disposes its pages. The singleton sits
 * in a resettable slot, so destory can drop the whole manager and a later getInstance starts
 * afresh.
 */
#include "lumo/ui/common/UICacheManager2.h"

#include <algorithm>
#include <memory>

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/PageHooks.h"

namespace lumo::ui::common {

namespace {

std::unique_ptr<UICacheManager2>& managerSlot()
{
    static std::unique_ptr<UICacheManager2> instance;
    return instance;
}

void collect()
{
    if (auto& hub = game::handlers::GameHandle::getInstance())
        hub->gc(true);
}

}

UICacheManager2& UICacheManager2::getInstance()
{
    auto& instance = managerSlot();
    if (!instance)
        instance = std::make_unique<UICacheManager2>();
    return *instance;
}

void UICacheManager2::resetInstance()
{
    managerSlot().reset();
}

bool UICacheManager2::needCache(const std::string& code) const
{
    if (!openCache || !components::PageHooks::isGuideFinished())
        return false;
    return std::find(NEED_CACHE_PAGES.begin(), NEED_CACHE_PAGES.end(), code) != NEED_CACHE_PAGES.end();
}

void UICacheManager2::cachePage(const runtime::Ref<components::VQToolkitControl>& page)
{
    if (!page)
        return;
    const std::string code = page->pageType;
    auto& list = _cachedPages[code];
    // The same page cached twice is held once, but a different page with the same code joins the
    // list.
    if (std::find(list.begin(), list.end(), page) == list.end())
        list.push_back(page);
    // Moving the code to the end renews it: with 01, 02 kept, caching 01 again makes 02 the next
    // to go.
    std::erase(_cacheKeys, code);
    _cacheKeys.push_back(code);
    page->addToCache();
    std::string shown;
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui())
        shown = hub->ui()->nowPageIndex();
    // With a limit of 2 and 01, 02, 03 kept, 01 is deleted. If 01 is the page on display the loop
    // stops instead, so the cache stays over the limit and no newer code is evicted in its place.
    while (_cacheKeys.size() > static_cast<size_t>(MAX_PAGES)) {
        if (_cacheKeys.front() == shown)
            break;
        std::string oldest = _cacheKeys.front();
        _cacheKeys.erase(_cacheKeys.begin());
        deletePage(oldest);
    }
}

runtime::Ref<components::VQToolkitControl> UICacheManager2::getPage(
    const std::vector<runtime::Ref<components::VQToolkitControl>>& list, const components::PageClass& cls)
{
    for (auto& page : list) {
        if (page && cls.isInstance && cls.isInstance(*page))
            return page;
    }
    return nullptr;
}

runtime::Ref<components::VQToolkitControl> UICacheManager2::getUIFromCachePage(const components::PageClass& cls,
    const std::string& code) const
{
    if (!code.empty()) {
        auto found = _cachedPages.find(code);
        return found == _cachedPages.end() ? nullptr : getPage(found->second, cls);
    }
    // An empty code searches the lists of all codes, in key order, for the first page of the
    // class.
    for (auto& [key, list] : _cachedPages) {
        if (auto page = getPage(list, cls))
            return page;
    }
    return nullptr;
}

bool UICacheManager2::isInCache(const std::string& code) const
{
    return std::find(_cacheKeys.begin(), _cacheKeys.end(), code) != _cacheKeys.end();
}

bool UICacheManager2::holds(const components::VQToolkitControl* page) const
{
    for (auto& [key, list] : _cachedPages) {
        for (auto& kept : list) {
            if (kept.get() == page)
                return true;
        }
    }
    return false;
}

void UICacheManager2::deletePage(const std::string& code)
{
    auto found = _cachedPages.find(code);
    if (found != _cachedPages.end()) {
        // The list leaves the map before its pages are disposed, so code that runs during disposal
        // no longer finds them held. The argument may be the map's own key, as in destory, so it
        // must not be read after the erase.
        auto list = std::move(found->second);
        _cachedPages.erase(found);
        for (auto& page : list) {
            if (page) {
                page->removeFromParent(false);
                page->dispose();
            }
        }
    }
    collect();
}

void UICacheManager2::destory()
{
    while (!_cacheKeys.empty()) {
        std::string code = _cacheKeys.front();
        _cacheKeys.erase(_cacheKeys.begin());
        deletePage(code);
    }
    // Lists whose key went earlier (none in practice) go too.
    while (!_cachedPages.empty())
        deletePage(_cachedPages.begin()->first);
    // Destroys the instance in the slot, normally this very object, so no member may be touched
    // after it.
    resetInstance();
}

std::vector<runtime::Ref<components::VQToolkitControl>> UICacheManager2::pages() const
{
    std::vector<runtime::Ref<components::VQToolkitControl>> all;
    for (auto& [key, list] : _cachedPages)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

}
