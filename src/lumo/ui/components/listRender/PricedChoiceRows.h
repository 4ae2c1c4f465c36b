#pragma once

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/components/listRender/SelectRowParts.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components::listRender {

// The backing line along the row's foot, the ground above it and the item's name at its top,
// into the base's handles: the same in the crew, equipment and guild member choice rows.
template <class Owner>
struct ChoiceRowBase::Rows {
    static constexpr layout::Row<Owner> backing()
    {
        return { .name = "tiaowen", .region = "tiaowen", .y = layout::fromBottom(0, layout::owner),
            .bind = layout::to<&ChoiceRowBase::_bg> };
    }
    // The ground picture centred across the backing, and in the row's height left above it.
    static double aboveBacking(const layout::Ctx& c) { return (c.owner<Owner>().height() - c["tiaowen"].height() - c.it().height()) / 2; }
    static constexpr layout::Row<Owner> ground(const char* region, bool touchable = false)
    {
        return { .name = "diwen", .region = region, .x = layout::wholeCentredIn("tiaowen"), .y = aboveBacking, .touchable = touchable };
    }
    static constexpr layout::Row<Owner> name()
    {
        return { .name = "name", .kind = layout::Kind::Text, .size = fonts::FontSize::H2, .color = 0x442E13, .hAlign = "left",
            .vAlign = "top", .width = 250, .height = 40, .x = layout::rw(120), .y = 0,
            .bind = layout::to<&ChoiceRowBase::_nameTxt> };
    }
};

}
