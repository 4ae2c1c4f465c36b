/*
 * Gives head tiles a scaled square size and passes flattening on to the piece they show.
 */
#include "lumo/ui/components/listRender/SquareHeadTile.h"

#include "engine/display/Sprite.h"
#include "lumo/common/Constants.h"

namespace lumo::ui::components::listRender {

namespace {

constexpr double SIDE = 110;

}

double SquareHeadTile::width()
{
    return SIDE * lumo::common::Constants::uiScale();
}

double SquareHeadTile::height()
{
    return SIDE * lumo::common::Constants::uiScale();
}

// Flattens only the piece, not the tile itself; without a piece it does nothing.
void SquareHeadTile::flatten()
{
    if (_piece)
        _piece->flatten();
}

}
