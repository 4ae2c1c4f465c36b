#pragma once

#include <cstdint>

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components::listRender {

// The parts the cultivation hub's rows lay out alike, for the row class R: the divider along
// the row's foot, the ground picture centred across it, and the grade caption under the name.
template <class R>
struct CrewRowLayout {
    using Ctx = layout::Ctx;

    static double rowHeight(const Ctx& c) { return c.owner<R>().height(); }
    // Centred in the row's height below the divider's own height.
    static double belowDivider(const Ctx& c)
    {
        double divider = c["bg"].height();
        return divider + (rowHeight(c) - divider - c.it().height()) / 2;
    }
    static double acrossDivider(const Ctx& c) { return double(int32_t(c["bg"].width() - c.it().width()) >> 1); }

    static constexpr layout::Row<R> divider { .name = "bg", .region = "tiaowen",
        .y = layout::fromBottom(0, layout::owner) };
    // The ground as the realm and soul rows have it, a little above the centre.
    static constexpr layout::Row<R> raisedGround { .name = "diwen", .region = "diwen", .x = acrossDivider,
        .y = [](const Ctx& c) { return belowDivider(c) - 24; } };
    static constexpr layout::Row<R> qualityCaption { .name = "qualityCaption", .kind = layout::Kind::Text, .text = "品质：",
        .size = fonts::FontSize::NORMAL, .width = 100, .height = 40, .x = layout::alignLeft("name"),
        .y = layout::alignTop("name", 45) };
};

}
