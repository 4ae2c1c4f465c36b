#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/common/layerScrollController/LayerObject.h"

namespace lumo::ui::common::layerScrollController {

// One named layer of a layered scroll container: the pieces of every element for this layer,
// ordered by element. Unless flattened, pieces outside the visible window are hidden while the
// container scrolls, and hidden native texts give back their rendered texture.
class Layer : public engine::display::Sprite {
public:
    explicit Layer(std::string name) : _layerName(std::move(name)) {}

    std::string className() const override { return "lumo.ui.common.layerScrollController::Layer"; }

    bool scrollFlatten() const { return _scrollFlatten; }
    // True flattens the layer and shows every piece; false unflattens it, and the pieces keep
    // their visibility until the next scroll.
    void setScrollFlatten(bool value);
    // The visible window, set once from the container's size.
    void setContentHeight(double value) { _contentHeight = value; }
    void setContentWidth(double value) { _contentWidth = value; }
    const std::string& layerName() const { return _layerName; }

    void pushObj(LayerObject obj);
    // Inserts after the pieces of the elements before obj's; the later elements' indexes must
    // have been moved up already (shiftElementIndexes).
    void addObjAt(LayerObject obj);
    void shiftElementIndexes(int32_t from, int32_t delta);
    void setVerticalScrollPosition(double value);
    void setHorizontalScrollPosition(double value);
    // Takes the element's pieces out (disposing them when asked) and moves the later elements'
    // pieces down by one index.
    void removeObjAt(int32_t elementIndex, bool dispose = false);

    const std::vector<LayerObject>& objects() const { return _vecObjs; }

    void dispose() override;

private:
    void setDOScrollVisible(engine::display::DisplayObject& piece, bool visible);
    // Shows the pieces that reach into the view from `value` over `extent` along one axis (a
    // piece spans `from` to `to` on it) and hides the others.
    void showWithin(double value, double extent, double LayerObject::*from, double LayerObject::*to);
    // Judged where the list stands now: a piece placed again after a scroll (a row moved up a
    // place) shows when it is in view and gives back its texture when it is not.
    bool outsideWindow(const LayerObject& obj) const;

    bool _scrollFlatten = false;
    std::string _layerName;
    std::vector<LayerObject> _vecObjs;
    double _contentHeight = LayerObject::NaN;
    double _contentWidth = LayerObject::NaN;
    double _verticalScroll = 0;
};

}
