#include "lumo/ui/displays/title/SystemNoticeView.h"

#include "runtime/utils/Timing.h"

namespace lumo::ui::displays::title {

void SystemNoticeView::initUI()
{
    runtime::WeakRef<SystemNoticeView> weak = std::static_pointer_cast<SystemNoticeView>(selfRef());
    runtime::utils::setTimeout([weak] {
        if (auto view = weak.lock()) {
            view->removeFromParent(false);
            view->dispose();
        }
    }, LIFETIME_MS);
}

}
