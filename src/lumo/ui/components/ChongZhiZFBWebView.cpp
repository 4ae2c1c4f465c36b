#include "lumo/ui/components/ChongZhiZFBWebView.h"

#include "runtime/Singletons.h"

namespace lumo::ui::displays::chongzhi {

namespace {

runtime::Ref<ChongZhiZFBWebView>& slot()
{
    static runtime::Ref<ChongZhiZFBWebView>& instance = [] () -> runtime::Ref<ChongZhiZFBWebView>& {
        static runtime::Ref<ChongZhiZFBWebView> made;
        runtime::registerSingletonReset([] { made = nullptr; });
        return made;
    }();
    return instance;
}

}

const runtime::Ref<ChongZhiZFBWebView>& ChongZhiZFBWebView::inst()
{
    auto& instance = slot();
    if (!instance)
        instance = runtime::make<ChongZhiZFBWebView>();
    return instance;
}

bool ChongZhiZFBWebView::isShow() { return slot() != nullptr; }

void ChongZhiZFBWebView::dispose() { slot() = nullptr; }

}
