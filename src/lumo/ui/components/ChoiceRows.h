#pragma once

#include "engine/display/DisplayObject.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "runtime/Ecma.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

// The top of the choice pages (a crew member, a piece of equipment, a member to take
// experience from): the flourish under the title, the ok button at the right, and the rank
// and select buttons either side of the middle.

namespace lumo::ui::components::choice {

// The choice pages' list: one column `gap` pixels apart, its rows as wide as the list unless
// `hAlign` says otherwise, scrolling vertically only and only after a touch is held 5 frames.
void column(VQList& list, double gap, const char* hAlign = "justify");
// The same column without the held touch, as the crew and skill lists scroll.
void verticalColumn(VQList& list, double gap, const char* hAlign = "justify");
// A strip scrolling sideways only, its cells as tall as the strip, `gap` apart and `padding`
// in from either end (the campaign's and the dungeons' chapters, the fusion heads).
void horizontalStrip(VQList& list, double gap, double padding = 0);
// The missions under such a strip: a column scrolling vertically only, after a touch is held
// 5 frames.
void missionColumn(toolkit::controls::ScrollContainer& scroll, double gap, double paddingTop);

// Centred on the stage, halved to a whole pixel.
inline double flourishX(const layout::Ctx& c) { return double(runtime::ecma::toInt32(c.W - c.it().width()) >> 1); }

template <class Page>
struct Rows {
    using Row = layout::Row<Page>;

    static constexpr Row flourish() { return { .name = "huawen", .region = "top_huawen", .x = layout::wholeCentred, .y = layout::r(235) }; }
    template <void (Page::*Tap)(), auto Bind>
    static constexpr Row ok()
    {
        return { .name = "ok", .kind = layout::Kind::Button, .region = "btn_ok", .down = "btn_ok1",
            .x = layout::fromRight(50), .y = layout::r(155), .tap = Tap, .bind = layout::to<Bind> };
    }
    template <void (Page::*Tap)(), auto Bind>
    static constexpr Row rank()
    {
        return { .name = "rank", .kind = layout::Kind::Button, .region = "btn_rank", .down = "btn_rank_down",
            .x = layout::leftOfShare(1, 2, 30), .y = layout::r(245), .tap = Tap, .bind = layout::to<Bind> };
    }
    template <void (Page::*Tap)(), auto Bind>
    static constexpr Row select()
    {
        return { .name = "select", .kind = layout::Kind::Button, .region = "btn_select", .down = "btn_select_down",
            .x = layout::share(1, 2, 30), .y = layout::r(245), .tap = Tap, .bind = layout::to<Bind> };
    }
};

}
