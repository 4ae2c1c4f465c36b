#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::common {

// The page cache: pages of recently left screens kept alive for a quick return. At logout the
// whole cache is disposed.
class UICacheManager2 {
public:
    static UICacheManager2& getInstance();

    void cachePage(const runtime::Ref<components::VQToolkitControl>& page);
    const std::vector<runtime::Ref<components::VQToolkitControl>>& pages() const { return _pages; }
    // Disposes every kept page and forgets them.
    void destory();

private:
    std::vector<runtime::Ref<components::VQToolkitControl>> _pages;
};

}
