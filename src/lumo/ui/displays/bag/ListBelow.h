#pragma once

#include "engine/display/DisplayObject.h"
#include "lumo/common/Constants.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::bag {

// A list filling the board under an element of its page: as wide as the element, `gap` below
// it, down to 45 units above the board's bottom, scrolling only up and down.
template <class List>
void fillBelow(List& list, engine::display::DisplayObject& anchor, double gap)
{
    using lumo::common::Constants;
    list.setX(anchor.x());
    list.setY(anchor.y() + anchor.height() + gap);
    list.setWidth(anchor.width());
    list.setHeight(Constants::MainBoardHeight() - list.y() - 45 * Constants::uiScale());
    list.scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
}

}
