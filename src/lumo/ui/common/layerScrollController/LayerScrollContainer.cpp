/*
 * Files the pieces of elements into a fixed set of layers and keeps three records in step: the
 * element list, the layers, and the element index stored with each piece. Pushing or inserting an
 * element links it to this container and hands its pieces to the layers by name; removing one
 * takes them out and renumbers the rest. Scroll events pass the position on to the layers, which
 * decide what is visible. A single child can be added or removed directly only while _internalAdd
 * is set, which the helpers do for one operation.
 */
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/events/Event.h"
#include "lumo/ui/common/layerScrollController/ILayerElement.h"
#include "lumo/ui/common/layerScrollController/Layer.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::common::layerScrollController {

using engine::display::DisplayObject;
using runtime::Ref;

namespace {

// Sets the flag for the length of one internal child operation, also when it throws.
class InternalAdd {
public:
    explicit InternalAdd(bool& flag) : _flag(flag) { _flag = true; }
    // Goes back to false, not to the earlier value, so one internal operation must not run inside
    // another.
    ~InternalAdd() { _flag = false; }

private:
    bool& _flag;
};

// A policy that is not a string counts as not off, so the layers then follow that axis.
bool policyOff(toolkit::core::PropertyProxy& properties, std::string_view name)
{
    runtime::Value policy = properties.getProperty(name);
    return policy.isString() && policy.asString() == "off";
}

}

LayerScrollContainer::~LayerScrollContainer() = default;

LayerScrollContainer::ElementRef LayerScrollContainer::getElementAt(int32_t index) const
{
    if (index < 0 || index >= numElements())
        return nullptr;
    return _vecElements[static_cast<size_t>(index)];
}

int32_t LayerScrollContainer::getElementIndex(const ILayerElement* element) const
{
    for (size_t i = 0; i < _vecElements.size(); ++i) {
        if (_vecElements[i].get() == element)
            return static_cast<int32_t>(i);
    }
    return -1;
}

void LayerScrollContainer::pushElement(const ElementRef& element)
{
    if (!element) {
        runtime::trace("LayerScrollContainer: a null element was not added");
        return;
    }
    // Returning here also keeps the pieces from being moved by the element's position a second
    // time.
    if (containsElement(element.get()))
        return;
    const int32_t index = numElements();
    // Tests the layers, not the elements: a list emptied by removeAllElements keeps its layers,
    // and the next element has to fit the old names.
    if (_vectorLayers.empty())
        createLayers(*element);
    _vecElements.push_back(element);
    element->setLayerScrollContainer(std::static_pointer_cast<LayerScrollContainer>(selfRef()));
    placePieces(*element, index, false, true);
}

void LayerScrollContainer::addElementAt(const ElementRef& element, int32_t index)
{
    if (!element)
        return;
    bool inside = false;
    if (int32_t old = getElementIndex(element.get()); old >= 0) {
        // An element already inside is taken out first, its pieces kept alive, so index counts
        // places in the list without it. Moving A to 2 in A, B, C leaves B, C and then gives B, C,
        // A.
        removeElementAt(old, false);
        inside = true;
    }
    // Clamped after the removal, because the list may be one shorter by now: with three elements,
    // moving one to 3 becomes 2.
    index = std::clamp(index, 0, numElements());
    if (_vectorLayers.empty())
        createLayers(*element);
    // Opens a gap before the new pieces go in, since addObjAt looks for the first piece with a
    // greater element index. Inserting at 1 turns the indexes 1 and 2 into 2 and 3.
    for (auto& layer : _vectorLayers)
        layer->shiftElementIndexes(index, 1);
    _vecElements.insert(_vecElements.begin() + index, element);
    element->setLayerScrollContainer(std::static_pointer_cast<LayerScrollContainer>(selfRef()));
    placePieces(*element, index, true, !inside);
}

void LayerScrollContainer::createLayers(ILayerElement& first)
{
    // Read once, when the layers are made, so the container needs its size before the first
    // element arrives. A later resize does not reach the layers' window from here.
    const double contentWidth = width();
    const double contentHeight = height();
    for (const std::string& name : first.getLayerNames()) {
        auto layer = runtime::make<Layer>(name);
        _vectorLayerNames.push_back(name);
        _vectorLayers.push_back(layer);
        layer->setContentWidth(contentWidth);
        layer->setContentHeight(contentHeight);
        addChildInternal(layer);
    }
}

void LayerScrollContainer::placePieces(ILayerElement& element, int32_t index, bool insert, bool shift)
{
    for (const std::string& name : element.getLayerNames()) {
        // A name the first element did not declare has no layer, and the pieces under it are
        // skipped without an error.
        Ref<Layer> layer = getLayer(name);
        ILayerElement::Pieces* pieces = layer ? element.getChildrenByName(name) : nullptr;
        if (!pieces)
            continue;
        for (const Ref<DisplayObject>& piece : *pieces) {
            if (!piece)
                continue;
            // Rewrites the piece's own position, so it must happen once per piece. An element at y
            // 200 moves its piece from y 5 to 205; a second pass would give 405, which is why a
            // moved element passes false.
            if (shift) {
                piece->setX(piece->x() + element.x());
                piece->setY(piece->y() + element.y());
            }
            LayerObject obj;
            obj.displayObject = piece;
            obj.elementIndex = index;
            obj.layerName = name;
            obj.left = piece->x();
            obj.top = piece->y();
            obj.right = obj.left + piece->width() * piece->scaleX();
            obj.bottom = obj.top + piece->height() * piece->scaleY();
            if (insert)
                layer->addObjAt(std::move(obj));
            else
                layer->pushObj(std::move(obj));
        }
    }
}

void LayerScrollContainer::removeElementAt(int32_t index, bool dispose)
{
    if (index < 0 || index >= numElements())
        return;
    // Each layer also lowers the index of the later elements' pieces by one, which matches the
    // erase below. Doing only one of the two would leave pieces filed under the wrong element.
    for (auto& layer : _vectorLayers)
        layer->removeObjAt(index, dispose);
    _vecElements.erase(_vecElements.begin() + index);
}

void LayerScrollContainer::removeElement(const ILayerElement* element, bool dispose)
{
    if (int32_t index = getElementIndex(element); index >= 0)
        removeElementAt(index, dispose);
}

void LayerScrollContainer::removeAllElements(bool dispose)
{
    // Index 0 is valid while the list is not empty, so each pass shortens it by one and the loop
    // ends.
    while (!_vecElements.empty())
        removeElementAt(0, dispose);
}

runtime::Ref<Layer> LayerScrollContainer::getLayer(std::string_view name) const
{
    // Names and layers are filled together in createLayers, so one index serves both. If a name
    // occurs twice, the first layer answers.
    for (size_t i = 0; i < _vectorLayerNames.size(); ++i) {
        if (_vectorLayerNames[i] == name)
            return _vectorLayers[i];
    }
    return nullptr;
}

template <class F>
void LayerScrollContainer::eachLayerNamed(std::initializer_list<std::string_view> names, bool named, F&& apply)
{
    // With named true the listed layers are taken, with false all the others: for layers a, b, c
    // and the list { c }, false picks a and b. A listed name that no layer has is ignored.
    for (auto& layer : _vectorLayers) {
        bool listed = std::find(names.begin(), names.end(), layer->layerName()) != names.end();
        if (listed == named)
            apply(*layer);
    }
}

// Like the other layer switches below, this works on layers already made; before the first element
// arrives there are none and the call has no effect.
void LayerScrollContainer::flattenAllLayers()
{
    for (auto& layer : _vectorLayers)
        layer->setScrollFlatten(true);
}

void LayerScrollContainer::flattenAllLayersExcept(std::initializer_list<std::string_view> names)
{
    eachLayerNamed(names, false, [](Layer& layer) { layer.setScrollFlatten(true); });
}

void LayerScrollContainer::flattenLayer(std::string_view name)
{
    if (auto layer = getLayer(name))
        layer->setScrollFlatten(true);
}

void LayerScrollContainer::setLayerTouchable(std::string_view name, bool touchable)
{
    if (auto layer = getLayer(name))
        layer->setTouchable(touchable);
}

void LayerScrollContainer::unTouchableAllLayer()
{
    for (auto& layer : _vectorLayers)
        layer->setTouchable(false);
}

void LayerScrollContainer::unTouchableAllLayerExcept(std::initializer_list<std::string_view> names)
{
    eachLayerNamed(names, false, [](Layer& layer) { layer.setTouchable(false); });
}

void LayerScrollContainer::unTouchableLayers(std::initializer_list<std::string_view> names)
{
    eachLayerNamed(names, true, [](Layer& layer) { layer.setTouchable(false); });
}

bool LayerScrollContainer::getLayerTouchable(std::string_view name) const
{
    auto layer = getLayer(name);
    return layer && layer->touchable();
}

// Layer management

void LayerScrollContainer::addChildInternal(const Ref<DisplayObject>& child)
{
    // The qualified call goes past the refusing override; the flag is for a call that the base
    // class might route back through the virtual functions.
    InternalAdd internal(_internalAdd);
    ScrollContainer::addChildAt(child, ScrollContainer::numChildren());
}

void LayerScrollContainer::addChildAtInteral(const Ref<DisplayObject>& child, int32_t index)
{
    InternalAdd internal(_internalAdd);
    ScrollContainer::addChildAt(child, index);
}

void LayerScrollContainer::removeChildInternal(DisplayObject* child, bool dispose)
{
    InternalAdd internal(_internalAdd);
    ScrollContainer::removeChild(child, dispose);
}

void LayerScrollContainer::removeChildAtInternal(int32_t index, bool dispose)
{
    InternalAdd internal(_internalAdd);
    ScrollContainer::removeChildAt(index, dispose);
}

Ref<DisplayObject> LayerScrollContainer::addChild(const Ref<DisplayObject>& child)
{
    if (!_internalAdd)
        throw runtime::Error("LayerScrollContainer不能调用addChild(),请使用addElement()", 0);
    return ScrollContainer::addChild(child);
}

Ref<DisplayObject> LayerScrollContainer::addChildAt(const Ref<DisplayObject>& child, int32_t index)
{
    if (!_internalAdd)
        throw runtime::Error("LayerScrollContainer不能调用addChildAt(),请使用addElementAt()", 0);
    return ScrollContainer::addChildAt(child, index);
}

Ref<DisplayObject> LayerScrollContainer::removeChild(DisplayObject* child, bool dispose)
{
    if (!_internalAdd)
        throw runtime::Error("LayerScrollContainer不能调用removeChild(),请使用removeElement()", 0);
    return ScrollContainer::removeChild(child, dispose);
}

Ref<DisplayObject> LayerScrollContainer::removeChildAt(int32_t index, bool dispose)
{
    if (!_internalAdd)
        throw runtime::Error("LayerScrollContainer不能调用removeChildAt(),请使用removeElementAt()", 0);
    return ScrollContainer::removeChildAt(index, dispose);
}

void LayerScrollContainer::removeChildren(int32_t, int32_t, bool)
{
    // Refused even during an internal operation, so dispose has to empty the container child by
    // child.
    throw runtime::Error("LayerScrollContainer不能调用removeChildren()", 0);
}

void LayerScrollContainer::scroller_scrollHandler()
{
    ScrollContainer::scroller_scrollHandler();
    auto properties = scrollerProperties();
    // Each pass sets visibility from its own axis alone. On a list that scrolls only vertically, a
    // horizontal pass would show again the rows the vertical one just hid, so an axis that is off
    // is skipped.
    if (!policyOff(*properties, "verticalScrollPolicy")) {
        for (auto it = _vectorLayers.rbegin(); it != _vectorLayers.rend(); ++it)
            (*it)->setVerticalScrollPosition(verticalScrollPosition());
    }
    if (!policyOff(*properties, "horizontalScrollPolicy")) {
        for (auto it = _vectorLayers.rbegin(); it != _vectorLayers.rend(); ++it)
            (*it)->setHorizontalScrollPosition(horizontalScrollPosition());
    }
}

void LayerScrollContainer::dispose()
{
    // Holds a reference so that the container outlives its own teardown, even if a step below
    // drops the last other one.
    auto self = selfRef();
    while (ScrollContainer::numChildren() > 0)
        removeChildAtInternal(0, false);
    // The layers go before the elements because they dispose the pieces filed in them; the
    // elements then have only themselves to release.
    for (auto it = _vectorLayers.rbegin(); it != _vectorLayers.rend(); ++it)
        (*it)->dispose();
    _vectorLayers.clear();
    _vectorLayerNames.clear();
    // Moved to a local list first, so an element that asks the container about its elements while
    // being disposed finds none.
    auto elements = std::move(_vecElements);
    _vecElements.clear();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        (*it)->dispose();
    ScrollContainer::dispose();
}

}
