#include "lumo/ui/common/UICacheManager2.h"

namespace lumo::ui::common {

UICacheManager2& UICacheManager2::getInstance()
{
    static UICacheManager2 instance;
    return instance;
}

void UICacheManager2::cachePage(const runtime::Ref<components::VQToolkitControl>& page)
{
    if (page)
        _pages.push_back(page);
}

void UICacheManager2::destory()
{
    auto pages = std::move(_pages);
    _pages.clear();
    for (auto& page : pages) {
        page->removeFromParent(false);
        page->dispose();
    }
}

}
