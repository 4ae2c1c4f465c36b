/*
 * Sets up scrolling lists: each set-up makes its own layout object, hands it over and switches one
 * scroll direction on and the other off. column() is verticalColumn() with a delayed scroll start,
 * and missionColumn() does the same kind of set-up for a plain scroll container.
 */
#include "lumo/ui/components/ChoiceRows.h"

#include <memory>

#include "lumo/ui/components/VQList.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/layout/HorizontalLayout.h"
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

// Padding counts at both ends and the gap between cells: three cells 100 wide with gap 10 and
// padding 20 take 20 + 300 + 20 + 20 = 360.
void horizontalStrip(VQList& list, double gap, double padding)
{
    auto layout = std::make_shared<toolkit::layout::HorizontalLayout>();
    layout->setVerticalAlign(toolkit::layout::HorizontalLayout::VERTICAL_ALIGN_JUSTIFY);
    layout->setGap(gap);
    layout->setPaddingLeft(padding);
    layout->setPaddingRight(padding);
    list.setLayout(layout);
    list.scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("on"));
    list.scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
}

void missionColumn(toolkit::controls::ScrollContainer& scroll, double gap, double paddingTop)
{
    scroll.setScrollerDelayMoveDuration(5);
    // The container takes its policies as one object, where the lists above set them property by
    // property.
    runtime::Value policies = runtime::Value::newObject();
    policies.set("horizontalScrollPolicy", "off");
    policies.set("verticalScrollPolicy", "on");
    scroll.setScrollerProperties(policies);
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setGap(gap);
    layout->setPaddingTop(paddingTop);
    scroll.setLayout(layout);
}

}
