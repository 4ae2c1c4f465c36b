#pragma once

#include <cstdint>

#include <string_view>

#include "engine/text/TextField.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::components::listRender {

// A caption of the normal size on one line in the room the row leaves before the badge or value
// laid out after it (`room` design units): where the caption is wider, its font shrinks to fit
// rather than run under that neighbour.
inline runtime::Ref<engine::display::DisplayObject> fittedCaption(std::string_view caption, double room, double height,
    const layout::Ctx& c, uint32_t colour = 0)
{
    auto field = layout::text(room * c.u, height * c.u, caption, fonts::FontSize::NORMAL(), colour);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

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

    static constexpr layout::Row<R> divider { .name = "bg", .region = "tiaowen",
        .y = layout::fromBottom(0, layout::owner) };
    // Centred in the row's height left above the divider.
    static double aboveDivider(const Ctx& c) { return (rowHeight(c) - c["bg"].height() - c.it().height()) / 2; }
    static constexpr layout::Row<R> ground { .name = "diwen", .region = "diwen", .x = layout::wholeCentredIn("bg"), .y = aboveDivider };
    // The ground as the realm and soul rows have it, a little above the centre.
    static constexpr layout::Row<R> raisedGround { .name = "diwen", .region = "diwen", .x = layout::wholeCentredIn("bg"),
        .y = [](const Ctx& c) { return belowDivider(c) - 24; } };
    // The grade mark stands 75 units after the name's start, so the caption has those 75.
    static constexpr layout::Row<R> qualityCaption { .name = "qualityCaption", .kind = layout::Kind::Custom,
        .x = layout::alignLeft("name"), .y = layout::alignTop("name", 45),
        .make = [](R&, const layout::Ctx& c) { return fittedCaption("品质：", 75, 40, c); } };
};

}
