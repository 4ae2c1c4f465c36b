#pragma once

#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"

// Rows the item lists share: each rebuilds them for every item.
namespace lumo::ui::components::listRender::itemrow {

// The grade badge, the icon atlas's "icon_apt_" picture of the item's grade at the UI scale,
// into the row's handle `Member`.
template <auto Member>
constexpr layout::Row<typename layout::HandleMember<decltype(Member)>::Owner> gradeRow(layout::Named grade,
    layout::Compute x, layout::Compute y)
{
    return { .name = "grade", .shared = &GameUI::atlas_icon, .regionOf = grade, .x = x, .y = y, .bind = layout::to<Member> };
}

}
