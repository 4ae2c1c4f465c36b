/*
 * Assembles a `VQList` with its row type, a vertical layout and its scroll policies, so that
 * callers choose only the rows and the gap.
 */
#include "lumo/ui/displays/qiyu/RowList.h"

#include <memory>

#include "lumo/ui/components/VQList.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::qiyu {

runtime::Ref<components::VQList> rowList(const toolkit::controls::ItemRendererType& rows, double gap)
{
    auto list = runtime::make<components::VQList>();
    list->setItemRendererType(rows);
    // Made anew for each list, so one list's gap doesn't change another's.
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setHorizontalAlign(toolkit::layout::VerticalLayout::HORIZONTAL_ALIGN_JUSTIFY);
    layout->setGap(gap);
    list->setLayout(layout);
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    list->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
    return list;
}

}
