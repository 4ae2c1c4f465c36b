#pragma once

#include "engine/display/DisplayObject.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::displays::bag {

// A list row filling the board under an element of its page (the owner's handle `Anchor`): as
// wide as the element, `Gap` units below it, down to 45 units above the board's foot. The row
// given names the list's kind or maker and its handle.
template <class Owner, auto Anchor, int Gap>
constexpr components::layout::Row<Owner> listBelow(components::layout::Row<Owner> row)
{
    using components::layout::Ctx;
    row.width = [](const Ctx& c) { return (*(c.owner<Owner>().*Anchor)).width(); };
    row.height = [](const Ctx& c) {
        auto& anchor = *(c.owner<Owner>().*Anchor);
        return c.B - (anchor.y() + anchor.height() + Gap * c.u) - 45 * c.u;
    };
    row.x = [](const Ctx& c) { return (*(c.owner<Owner>().*Anchor)).x(); };
    row.y = [](const Ctx& c) {
        auto& anchor = *(c.owner<Owner>().*Anchor);
        return anchor.y() + anchor.height() + Gap * c.u;
    };
    return row;
}

}
