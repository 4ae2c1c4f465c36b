#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::common::layerScrollController {

class ILayerElement;
class Layer;

// A scroll container for long lists of rows. Instead of one display object per row it holds a
// few named layers, and every row ("element") puts its pieces into them by name: all
// backgrounds into one layer, all texts into another, ... A layer can then be flattened into
// one batch and made untouchable as a whole, and pieces scrolled out of the window are hidden.
//
// The layers come from the first element pushed into an empty container and are never added
// later. The container's content is its layers: the plain child operations are refused.
class LayerScrollContainer : public toolkit::controls::ScrollContainer {
public:
    using ElementRef = runtime::Ref<ILayerElement>;

    LayerScrollContainer() = default;
    ~LayerScrollContainer() override;

    std::string className() const override { return "lumo.ui.common.layerScrollController::LayerScrollContainer"; }

    int32_t numElements() const { return static_cast<int32_t>(_vecElements.size()); }
    // Null outside 0 .. numElements - 1.
    ElementRef getElementAt(int32_t index) const;
    int32_t getElementIndex(const ILayerElement* element) const;
    bool containsElement(const ILayerElement* element) const { return getElementIndex(element) >= 0; }
    void addElement(const ElementRef& element) { pushElement(element); }
    // Index clamped to 0 .. numElements; an element already inside moves there.
    void addElementAt(const ElementRef& element, int32_t index);
    // The element leaves the list, its pieces the layers (disposed when asked); the element
    // itself is neither disposed nor told.
    void removeElementAt(int32_t index, bool dispose = false);
    void removeElement(const ILayerElement* element, bool dispose = false);
    void removeAllElements(bool dispose = false);

    void flattenAllLayers();
    void flattenAllLayersExcept(std::initializer_list<std::string_view> names);
    void flattenLayer(std::string_view name);
    void setLayerTouchable(std::string_view name, bool touchable);
    void unTouchableAllLayer();
    void unTouchableAllLayerExcept(std::initializer_list<std::string_view> names);
    void unTouchableLayers(std::initializer_list<std::string_view> names);
    // False for a name no layer has.
    bool getLayerTouchable(std::string_view name) const;

    const std::vector<std::string>& layerNames() const { return _vectorLayerNames; }
    // Null for a name no layer has.
    runtime::Ref<Layer> getLayer(std::string_view name) const;

    // Refused: the content is the layers. Use the element operations.
    runtime::Ref<engine::display::DisplayObject> addChild(const runtime::Ref<engine::display::DisplayObject>& child) override;
    runtime::Ref<engine::display::DisplayObject> addChildAt(const runtime::Ref<engine::display::DisplayObject>& child,
        int32_t index) override;
    runtime::Ref<engine::display::DisplayObject> removeChild(engine::display::DisplayObject* child, bool dispose = false) override;
    runtime::Ref<engine::display::DisplayObject> removeChildAt(int32_t index, bool dispose = false) override;
    void removeChildren(int32_t beginIndex = 0, int32_t endIndex = -1, bool dispose = false) override;
    using toolkit::controls::ScrollContainer::removeChild;

    void dispose() override;

protected:
    // Appends an element; its pieces move into the layers at content coordinates (element
    // position + piece position). A null element is ignored, and so is one already inside.
    void pushElement(const ElementRef& element);
    void addChildInternal(const runtime::Ref<engine::display::DisplayObject>& child);
    void addChildAtInteral(const runtime::Ref<engine::display::DisplayObject>& child, int32_t index);
    void removeChildInternal(engine::display::DisplayObject* child, bool dispose = false);
    void removeChildAtInternal(int32_t index, bool dispose = false);
    void scroller_scrollHandler() override;

private:
    void createLayers(ILayerElement& first);
    // Puts the element's pieces into the layers as index; `shift` moves them by the element's
    // position first (not for an element that was inside already).
    void placePieces(ILayerElement& element, int32_t index, bool insert, bool shift);
    template <class F>
    void eachLayerNamed(std::initializer_list<std::string_view> names, bool named, F&& apply);

    bool _internalAdd = false;
    std::vector<ElementRef> _vecElements;
    std::vector<std::string> _vectorLayerNames;
    std::vector<runtime::Ref<Layer>> _vectorLayers;
};

}
