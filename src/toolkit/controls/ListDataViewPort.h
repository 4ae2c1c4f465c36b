#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/TouchEvent.h"
#include "toolkit/controls/IViewPort.h"
#include "toolkit/controls/renderers/IListItemRenderer.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/layout/ILayout.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

class List;

// A renderer class as data: an identity to compare and a way to make one.
struct ItemRendererType {
    const void* id = nullptr;
    runtime::Ref<renderers::IListItemRenderer> (*create)() = nullptr;

    template <class T>
    static ItemRendererType of()
    {
        static const char tag = 0;
        return { &tag, [] { return runtime::Ref<renderers::IListItemRenderer>(runtime::make<T>()); } };
    }
    explicit operator bool() const { return create != nullptr; }
    bool operator==(const ItemRendererType& other) const { return id == other.id; }
};

// A renderer factory; compared by identity, so keep the same pointer to keep the renderers.
using ItemRendererFactory = std::shared_ptr<const std::function<runtime::Ref<renderers::IListItemRenderer>()>>;

// The list's content: renderers only for the visible items (plus the layout's margin),
// handed from the items that leave the view to those that enter it, made only when none is
// left over and destroyed at the end of the refresh that left them unused.
class ListDataViewPort final : public core::ToolkitControl, public IViewPort {
public:
    static constexpr const char* INVALIDATION_FLAG_ITEM_RENDERER_FACTORY = "itemRendererFactory";

    ListDataViewPort();
    ~ListDataViewPort() override;

    std::string className() const override { return "toolkit.controls::ListDataViewPort"; }

    int32_t touchPointID = -1;

    double minVisibleWidth() const override { return _minVisibleWidth; }
    void setMinVisibleWidth(double value) override;
    double maxVisibleWidth() const override { return _maxVisibleWidth; }
    void setMaxVisibleWidth(double value) override;
    double visibleWidth() override { return actualVisibleWidth; }
    void setVisibleWidth(double value) override;
    double minVisibleHeight() const override { return _minVisibleHeight; }
    void setMinVisibleHeight(double value) override;
    double maxVisibleHeight() const override { return _maxVisibleHeight; }
    void setMaxVisibleHeight(double value) override;
    double visibleHeight() override { return actualVisibleHeight; }
    void setVisibleHeight(double value) override;
    double horizontalScrollStep() const override { return _typicalItemWidth; }
    double verticalScrollStep() const override { return _typicalItemHeight; }
    double horizontalScrollPosition() const override { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value) override;
    double verticalScrollPosition() const override { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value) override;

    List* owner() const { return _owner; }
    void setOwner(List* value);
    const runtime::Ref<data::ListCollection>& dataProvider() const { return _dataProvider; }
    void setDataProvider(const runtime::Ref<data::ListCollection>& value);
    const ItemRendererType& itemRendererType() const { return _itemRendererType; }
    void setItemRendererType(const ItemRendererType& value);
    const ItemRendererFactory& itemRendererFactory() const { return _itemRendererFactory; }
    void setItemRendererFactory(const ItemRendererFactory& value);
    const std::string& itemRendererName() const { return _itemRendererName; }
    void setItemRendererName(const std::string& value);
    double typicalItemWidth() const { return _typicalItemWidth; }
    double typicalItemHeight() const { return _typicalItemHeight; }
    const runtime::Value& typicalItem() const { return _typicalItem; }
    void setTypicalItem(const runtime::Value& value);
    const runtime::Ref<core::PropertyProxy>& itemRendererProperties() const { return _itemRendererProperties; }
    void setItemRendererProperties(const runtime::Ref<core::PropertyProxy>& value);
    const std::shared_ptr<layout::ILayout>& layout() const { return _layout; }
    void setLayout(const std::shared_ptr<layout::ILayout>& value);
    bool isSelectable() const { return _isSelectable; }
    void setIsSelectable(bool value);
    int32_t selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int32_t value);

    runtime::geom::Point getScrollPositionForIndex(int32_t index, runtime::geom::Point* result = nullptr);

    // The renderers showing items now, in the order they were claimed.
    const std::vector<runtime::Ref<renderers::IListItemRenderer>>& activeRenderers() const { return _activeRenderers; }
    const layout::LayoutItems& layoutItems() const { return _layoutItems; }

protected:
    void draw() override;

private:
    void invalidateParent();
    void calculateTypicalValues();
    void refreshItemRendererStyles();
    void refreshOneItemRendererStyles(renderers::IListItemRenderer& renderer);
    void refreshSelection();
    void refreshRenderers(bool itemRendererTypeIsInvalid);
    void findUnrenderedData();
    void renderUnrenderedData();
    void recoverInactiveRenderers();
    void freeInactiveRenderers();
    runtime::Ref<renderers::IListItemRenderer> createRenderer(const runtime::Value& item, int32_t index, bool isTemporary = false);
    void destroyRenderer(renderers::IListItemRenderer& renderer);

    void childProperties_onChange();
    void owner_scrollHandler();
    void dataProvider_changeHandler();
    void dataProvider_updateItemHandler(engine::events::Event& event, const runtime::Value& data);
    void layout_changeHandler();
    void renderer_resizeHandler(engine::events::Event& event);
    void renderer_changeHandler(engine::events::Event& event);
    void removedFromStageHandler();
    void touchHandler(engine::events::TouchEvent& event);

    double _minVisibleWidth = 0;
    double _maxVisibleWidth = std::numeric_limits<double>::infinity();
    double actualVisibleWidth = 0;
    double explicitVisibleWidth = std::numeric_limits<double>::quiet_NaN();
    double _minVisibleHeight = 0;
    double _maxVisibleHeight = std::numeric_limits<double>::infinity();
    double actualVisibleHeight = 0;
    double explicitVisibleHeight = std::numeric_limits<double>::quiet_NaN();
    // Indices (not items) of the items that need a renderer in the refresh under way, so a
    // new renderer's index is the one found, without searching the data again.
    std::vector<int32_t> _unrenderedData;
    layout::LayoutItems _layoutItems;
    std::vector<runtime::Ref<renderers::IListItemRenderer>> _inactiveRenderers;
    std::vector<runtime::Ref<renderers::IListItemRenderer>> _activeRenderers;
    // Stands for the item-to-renderer map: the position in the pool of the renderer that
    // showed each index at the last refresh (-1 for none), and the indices written there.
    // Items are matched by identity; an item at two indices gets a renderer at each.
    std::vector<int32_t> _poolSlotOfIndex;
    std::vector<int32_t> _poolSlotIndices;
    bool _isScrolling = false;
    List* _owner = nullptr;
    runtime::Ref<data::ListCollection> _dataProvider;
    ItemRendererType _itemRendererType;
    ItemRendererFactory _itemRendererFactory;
    std::string _itemRendererName;
    double _typicalItemWidth = std::numeric_limits<double>::quiet_NaN();
    double _typicalItemHeight = std::numeric_limits<double>::quiet_NaN();
    runtime::Value _typicalItem = runtime::Value::null();
    runtime::Ref<core::PropertyProxy> _itemRendererProperties;
    bool _ignoreLayoutChanges = false;
    bool _ignoreRendererResizing = false;
    std::shared_ptr<layout::ILayout> _layout;
    double _horizontalScrollPosition = 0;
    double _verticalScrollPosition = 0;
    bool _ignoreSelectionChanges = false;
    bool _isSelectable = true;
    int32_t _selectedIndex = -1;

    // Made once, so listening to a recycled renderer again costs nothing.
    runtime::Listener mRendererChangeListener;
    runtime::Listener mRendererResizeListener;
};

}
