#pragma once

#include <string>
#include <vector>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::common::layerScrollController {

class LayerScrollContainer;

// An element of the layered scroll container: a builder of pieces, one list per named layer.
// The element itself is never on the display list; its pieces go into the container's layers.
class ILayerElement {
public:
    using Pieces = std::vector<runtime::Ref<engine::display::DisplayObject>>;

    virtual ~ILayerElement() = default;

    // The element's position in the container's content, stage pixels.
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void dispose() = 0;
    // In order, bottom to top.
    virtual const std::vector<std::string>& getLayerNames() = 0;
    // Null for a layer the element does not use.
    virtual Pieces* getChildrenByName(const std::string& name) = 0;
    virtual void addChildToLayer(const runtime::Ref<engine::display::DisplayObject>& child, const std::string& name) = 0;
    // Null before the element is pushed, and once the container is gone.
    virtual runtime::Ref<LayerScrollContainer> layerScrollContainer() const = 0;
    virtual void setLayerScrollContainer(const runtime::Ref<LayerScrollContainer>& value) = 0;
};

}
