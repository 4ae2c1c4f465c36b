#pragma once

#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::bag {

// A layered row's table names its layers as sprite rows and puts each piece into one of them
// (`parent`); once built, the pieces move into the row's layers of the same names, in order,
// and the sprites go. Pieces keep the positions the table gave them.
void intoLayers(common::layerScrollController::LayerElementBase& row, const components::layout::Built& built);

}
