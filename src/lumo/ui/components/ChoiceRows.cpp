#include "lumo/ui/components/ChoiceRows.h"

#include <memory>

#include "lumo/ui/components/VQList.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::components::choice {

void column(VQList& list, double gap, const char* hAlign)
{
    list.setScrollerDelayMoveDuration(5);
    verticalColumn(list, gap, hAlign);
}

void verticalColumn(VQList& list, double gap, const char* hAlign)
{
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setHorizontalAlign(hAlign);
    layout->setGap(gap);
    list.setLayout(layout);
    list.scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    list.scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("on"));
}

}
