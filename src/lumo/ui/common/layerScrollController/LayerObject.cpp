/*
 * Releases a piece once: the reference is moved out first, so a second dispose returns early.
 */
#include "lumo/ui/common/layerScrollController/LayerObject.h"

#include "engine/display/DisplayObject.h"

namespace lumo::ui::common::layerScrollController {

void LayerObject::dispose()
{
    if (!displayObject)
        return;
    auto piece = std::move(displayObject);
    piece->removeFromParent(false);
    piece->dispose();
}

}
