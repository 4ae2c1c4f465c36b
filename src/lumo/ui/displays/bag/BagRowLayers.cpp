/*
 * Drains every built sprite whose name is one of the row's layer names into that layer; elements
 * under other names, or that are no sprites, stay where they were built.
 */
#include "lumo/ui/displays/bag/BagRowLayers.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "lumo/ui/common/layerScrollController/LayerElementBase.h"

namespace lumo::ui::displays::bag {

void intoLayers(common::layerScrollController::LayerElementBase& row, const components::layout::Built& built)
{
    const auto& layers = row.getLayerNames();
    for (const auto& [name, element] : built.elements()) {
        if (std::find(layers.begin(), layers.end(), name) == layers.end())
            continue;
        auto holder = std::dynamic_pointer_cast<engine::display::Sprite>(element);
        if (!holder)
            continue;
        // Each removal shifts the remaining pieces down, so index 0 is the next one in order until
        // none is left.
        while (holder->numChildren() > 0) {
            auto piece = holder->getChildAt(0);
            piece->removeFromParent(false);
            row.addChildToLayer(piece, name);
        }
        holder->removeFromParent(true);
    }
}

}
