#pragma once

#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"

// Rows the item lists share: each rebuilds them for every item.
namespace lumo::ui::components::listRender::itemrow {

// The grade badge, the icon atlas's "icon_apt_" picture of the item's grade at the UI scale,
// into the row's handle `Member` (of `Owner`, or a base's).
template <auto Member, class Owner = typename layout::HandleMember<decltype(Member)>::Owner>
constexpr layout::Row<Owner> gradeRow(layout::Named grade,
    layout::Compute x, layout::Compute y)
{
    return { .name = "grade", .shared = &GameUI::atlas_icon, .regionOf = grade, .x = x, .y = y, .bind = layout::to<Member> };
}

// The grade badge 75 screen-width units after the start of the row's name (its handle
// `Name`), `below` units under the name's top.
template <auto Member, auto Name, int Below>
constexpr layout::Row<typename layout::HandleMember<decltype(Member)>::Owner> gradeAfterName(layout::Named grade)
{
    using Owner = typename layout::HandleMember<decltype(Member)>::Owner;
    return gradeRow<Member>(
        grade,
        [](const layout::Ctx& c) {
            const auto& name = c.owner<Owner>().*Name;
            return ((name ? name->mx() : 0) + 75) * c.rw;
        },
        [](const layout::Ctx& c) {
            const auto& name = c.owner<Owner>().*Name;
            return (name ? name->y() : 0) + Below * c.u;
        });
}

}
