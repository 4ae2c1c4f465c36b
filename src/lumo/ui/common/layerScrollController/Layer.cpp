#include "lumo/ui/common/layerScrollController/Layer.h"

#include <algorithm>

#include "engine/text/TextField.h"

namespace lumo::ui::common::layerScrollController {

using engine::display::DisplayObject;

void Layer::setScrollFlatten(bool value)
{
    _scrollFlatten = value;
    if (value) {
        flatten();
        for (auto it = _vecObjs.rbegin(); it != _vecObjs.rend(); ++it) {
            if (it->displayObject)
                setDOScrollVisible(*it->displayObject, true);
        }
    } else if (isFlattened()) {
        unflatten();
    }
}

bool Layer::outsideWindow(const LayerObject& obj) const
{
    return obj.top > _contentHeight + _verticalScroll || obj.bottom < _verticalScroll;
}

void Layer::pushObj(LayerObject obj)
{
    _vecObjs.push_back(obj);
    addChild(obj.displayObject);
    if (_scrollFlatten)
        flatten();
    else
        setDOScrollVisible(*obj.displayObject, !outsideWindow(obj));
}

void Layer::addObjAt(LayerObject obj)
{
    auto at = std::find_if(_vecObjs.begin(), _vecObjs.end(),
        [&](const LayerObject& o) { return o.elementIndex > obj.elementIndex; });
    const auto position = static_cast<int32_t>(at - _vecObjs.begin());
    _vecObjs.insert(at, obj);
    addChildAt(obj.displayObject, std::min(position, numChildren()));
    if (_scrollFlatten)
        flatten();
    else
        setDOScrollVisible(*obj.displayObject, !outsideWindow(obj));
}

void Layer::shiftElementIndexes(int32_t from, int32_t delta)
{
    for (LayerObject& obj : _vecObjs) {
        if (obj.elementIndex >= from)
            obj.elementIndex += delta;
    }
}

void Layer::setVerticalScrollPosition(double value)
{
    _verticalScroll = value;
    showWithin(value, _contentHeight, &LayerObject::top, &LayerObject::bottom);
}

void Layer::setHorizontalScrollPosition(double value)
{
    showWithin(value, _contentWidth, &LayerObject::left, &LayerObject::right);
}

void Layer::showWithin(double value, double extent, double LayerObject::*from, double LayerObject::*to)
{
    if (_scrollFlatten)
        return;
    for (auto it = _vecObjs.rbegin(); it != _vecObjs.rend(); ++it) {
        if (it->displayObject)
            setDOScrollVisible(*it->displayObject, !((*it).*from > extent + value || (*it).*to < value));
    }
}

void Layer::removeObjAt(int32_t elementIndex, bool dispose)
{
    bool removed = false;
    for (const LayerObject& obj : _vecObjs) {
        if (obj.elementIndex < elementIndex)
            continue;
        if (obj.elementIndex > elementIndex)
            break;
        // By the piece itself rather than by position: a row may have taken a piece out of the
        // layer on its own, and a position would then name a neighbour's piece.
        if (obj.displayObject && obj.displayObject->parent() == this) {
            removeChild(obj.displayObject.get(), dispose);
            removed = true;
        }
    }
    for (size_t i = _vecObjs.size(); i-- > 0;) {
        LayerObject& obj = _vecObjs[i];
        if (obj.elementIndex > elementIndex)
            --obj.elementIndex;
        else if (obj.elementIndex == elementIndex)
            _vecObjs.erase(_vecObjs.begin() + static_cast<std::ptrdiff_t>(i));
        else
            break;
    }
    // A flattened layer would go on drawing the removed pieces from its cache.
    if (removed && isFlattened())
        flatten();
}

void Layer::setDOScrollVisible(DisplayObject& piece, bool visible)
{
    if (piece.scrollVisible() == visible)
        return;
    piece.setScrollVisible(visible);
    // Hidden native text gives back its rendered texture and draws it again on return. Text of
    // a bitmap font holds no texture of its own and stays as it is.
    auto* text = dynamic_cast<engine::text::TextField*>(&piece);
    if (!text || !text->isRenderedText())
        return;
    if (visible)
        text->redrawUnBitmapFontTextField();
    else
        text->dispose();
}

void Layer::dispose()
{
    removeChildren(0, -1, false);
    for (LayerObject& obj : _vecObjs)
        obj.dispose();
    _vecObjs.clear();
    Sprite::dispose();
}

}
