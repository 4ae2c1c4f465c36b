/*
 * The control that owners configure: it stores the collection, layout, selection and renderer
 * settings, while the view port it holds turns such settings into renderers on screen. The view
 * port keeps a plain pointer back to its list, listens to the list's scroll event to tell a drag
 * from a tap, and announces added and removed renderers by dispatching events on the list. Indices
 * count from zero, with -1 standing for none, so any code that takes an index from here must allow
 * for -1.
 */
#pragma once

#include <memory>
#include <string>

#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/core/Padding.h"
#include "toolkit/controls/ScrollingControl.h"
#include "toolkit/layout/ILayout.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

// A scrolling list of items with one selected index: a collection, a renderer type and a
// layout, shown through a scroller whose view port keeps renderers only for what is visible.
class List : public ScrollingControl {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "toolkit-list-scroller";

    List();
    ~List() override;

    std::string className() const override { return "toolkit.controls::List"; }

    // A plain field with no setter: assigning it runs no code, so it raises no invalidation by
    // itself.
    std::string scrollerName = DEFAULT_CHILD_NAME_SCROLLER;

    const std::shared_ptr<layout::ILayout>& layout() const { return _layout; }
    // Null is refused once the list is initialised: it lays out through its layout.
    void setLayout(std::shared_ptr<layout::ILayout> value);
    void setHorizontalScrollPosition(double value);
    void setVerticalScrollPosition(double value);
    const runtime::Ref<data::ListCollection>& dataProvider() const { return _dataProvider; }
    void setDataProvider(const runtime::Ref<data::ListCollection>& value);
    bool isSelectable() const { return _isSelectable; }
    void setIsSelectable(bool value);
    int32_t selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int32_t value);
    // Null when nothing valid is selected.
    runtime::Value selectedItem();
    // Without a collection the selection becomes -1.
    void setSelectedItem(const runtime::Value& value);
    void setScrollerProperties(const runtime::Value& value);
    runtime::Ref<core::PropertyProxy> itemRendererProperties();
    void setItemRendererProperties(const runtime::Value& value);
    void setBackgroundSkin(const runtime::Ref<engine::display::DisplayObject>& value);
    void setBackgroundDisabledSkin(const runtime::Ref<engine::display::DisplayObject>& value);
    double paddingTop() const { return _padding.top; }
    void setPaddingTop(double value);
    double paddingRight() const { return _padding.right; }
    void setPaddingRight(double value);
    double paddingBottom() const { return _padding.bottom; }
    void setPaddingBottom(double value);
    double paddingLeft() const { return _padding.left; }
    void setPaddingLeft(double value);
    const ItemRendererType& itemRendererType() const { return _itemRendererType; }
    void setItemRendererType(const ItemRendererType& value);
    const ItemRendererFactory& itemRendererFactory() const { return _itemRendererFactory; }
    void setItemRendererFactory(const ItemRendererFactory& value);
    const runtime::Value& typicalItem() const { return _typicalItem; }
    void setTypicalItem(const runtime::Value& value);
    const std::string& itemRendererName() const { return _itemRendererName; }
    void setItemRendererName(const std::string& value);

    void scrollToDisplayIndex(int32_t index, double animationDuration = 0);
    void scrollToPageIndex(int32_t horizontalPageIndex, int32_t verticalPageIndex, double animationDuration = 0);

    // The pointer is borrowed. The list's own reference keeps the view port alive, so don't store
    // it beyond the list's life.
    ListDataViewPort* viewPort() const { return dataViewPort.get(); }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    void initialize() override;
    void draw() override;

    void scroll();
    void dataProvider_resetHandler();
    void dataViewPort_changeHandler();

    runtime::Ref<ListDataViewPort> dataViewPort;
    runtime::Ref<data::ListCollection> _dataProvider;

private:
    // -1 lies outside the index range, so it can mark that no index is set; 0 is a real target,
    // the first item.
    int32_t _scrollToIndex = -1;
    int32_t _scrollToHorizontalPageIndex = -1;
    int32_t _scrollToVerticalPageIndex = -1;
    // NaN is unequal even to itself, so test this with std::isnan, not with ==.
    double _scrollToIndexDuration = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<layout::ILayout> _layout;
    bool _isSelectable = true;
    // A renderer counts as selected when its index equals this value in the view port. Renderer
    // indices start at 0, so -1 matches none of them.
    int32_t _selectedIndex = -1;
    runtime::Ref<core::PropertyProxy> _itemRendererProperties;
    core::Padding _padding;
    ItemRendererType _itemRendererType;
    // Where the view port has both a factory and a type, the factory wins.
    ItemRendererFactory _itemRendererFactory;
    runtime::Value _typicalItem = runtime::Value::null();
    std::string _itemRendererName;
};

}
