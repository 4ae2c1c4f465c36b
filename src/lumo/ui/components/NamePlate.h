#pragma once

#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::components::nameplate {

// The large cards' name plate and name lean 5 degrees anticlockwise.
inline constexpr double TILT = -0.08726646259971647;

// The plate picture, tilted; null (reported) when the shell atlas lacks it.
layout::vocabulary::DisplayRef makePlate();
// The name picture, tilted like the plate it sits on.
layout::vocabulary::DisplayRef tilted(layout::vocabulary::DisplayRef name);
// The plate row of a large card, 5 units in from its left edge; the card's name row stands
// centred across it at its drawn width, 10 ratio units below its top
// (`centreX("plate")`, `alignTop("plate", r(10))`).
template <class Owner>
constexpr layout::Row<Owner> plateRow()
{
    return { .name = "plate", .kind = layout::Kind::Custom, .scale = 1, .x = 5, .y = layout::r(0),
        .make = [](Owner&, const layout::Ctx&) { return makePlate(); } };
}

}
