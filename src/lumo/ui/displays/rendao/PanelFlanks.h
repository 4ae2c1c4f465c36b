#pragma once

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/layout/Words.h"

namespace lumo::ui::displays::rendao {

// The two borders that flank a shell panel `Panel` (a row made before them): each 1.1 times the
// panel's height, standing 0.4 of its own width outside the panel's side and 5 units above its
// top, the right one mirrored. `when` skips both with the panel.
template <class Page, const char* Panel>
struct PanelFlanks {
    using Row = components::layout::Row<Page>;
    using Ctx = components::layout::Ctx;

    static double height(const Ctx& c) { return c[Panel].height() * 1.1; }

    static constexpr Row left(const char* region, components::layout::Condition when = nullptr)
    {
        return { .name = "borderLeft", .region = region, .height = height,
            .x = [](const Ctx& c) { return c[Panel].x() - c.it().width() * 0.4; },
            .y = components::layout::alignTop(Panel, -5), .when = when };
    }
    static constexpr Row right(const char* region, components::layout::Condition when = nullptr)
    {
        return { .name = "borderRight", .region = region, .scaleX = [](const Ctx& c) { return -c.u; }, .height = height,
            .x = [](const Ctx& c) { return c[Panel].x() + c[Panel].width() + c.it().width() * 0.4; },
            .y = components::layout::alignTop(Panel, -5), .when = when };
    }
};

}
