#pragma once

#include <memory>
#include <string>

#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/core/Padding.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/skins/BackgroundSkins.h"
#include "toolkit/layout/ILayout.h"

namespace toolkit::core {
class PropertyProxy;
}
namespace toolkit::data {
class ListCollection;
}

namespace toolkit::controls {

class Scroller;

// A scrolling list of items with one selected index: a collection, a renderer type and a
// layout, shown through a scroller whose view port keeps renderers only for what is visible.
class List : public core::ToolkitControl {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_SCROLLER = "toolkit-list-scroller";

    List();
    ~List() override;

    std::string className() const override { return "toolkit.controls::List"; }

    std::string scrollerName = DEFAULT_CHILD_NAME_SCROLLER;

    const std::shared_ptr<layout::ILayout>& layout() const { return _layout; }
    // Null is refused once the list is initialised: it lays out through its layout.
    void setLayout(std::shared_ptr<layout::ILayout> value);
    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    void setHorizontalScrollPosition(double value);
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    int32_t verticalPageIndex() const { return _verticalPageIndex; }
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
    runtime::Ref<core::PropertyProxy> scrollerProperties();
    void setScrollerProperties(const runtime::Value& value);
    runtime::Ref<core::PropertyProxy> itemRendererProperties();
    void setItemRendererProperties(const runtime::Value& value);
    const runtime::Ref<engine::display::DisplayObject>& backgroundSkin() const { return _backgrounds[DEFAULT_BACKGROUND]; }
    void setBackgroundSkin(const runtime::Ref<engine::display::DisplayObject>& value);
    const runtime::Ref<engine::display::DisplayObject>& backgroundDisabledSkin() const { return _backgrounds[DISABLED_BACKGROUND]; }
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
    void stopScrolling();

    Scroller* scrollerControl() const { return scroller.get(); }
    ListDataViewPort* viewPort() const { return dataViewPort.get(); }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    void initialize() override;
    void draw() override;

    bool autoSizeIfNeeded();
    void refreshScrollerStyles();
    void refreshBackgroundSkin();
    void scroll();
    void childProperties_onChange();
    void dataProvider_resetHandler();
    void scroller_scrollHandler();
    void scroller_scrollCompleteHandler();
    void dataViewPort_changeHandler();

    runtime::Ref<Scroller> scroller;
    runtime::Ref<ListDataViewPort> dataViewPort;
    runtime::Ref<data::ListCollection> _dataProvider;
    runtime::Ref<engine::display::DisplayObject> currentBackgroundSkin;

private:
    runtime::Ref<core::PropertyProxy> makeProxy(const runtime::Value& value);

    int32_t _scrollToIndex = -1;
    int32_t _scrollToHorizontalPageIndex = -1;
    int32_t _scrollToVerticalPageIndex = -1;
    double _scrollToIndexDuration = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<layout::ILayout> _layout;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    int32_t _horizontalPageIndex = 0;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    int32_t _verticalPageIndex = 0;
    bool _isSelectable = true;
    int32_t _selectedIndex = -1;
    runtime::Ref<core::PropertyProxy> _scrollerProperties;
    runtime::Ref<core::PropertyProxy> _itemRendererProperties;
    enum { DEFAULT_BACKGROUND, DISABLED_BACKGROUND };
    skins::BackgroundSkins<2> _backgrounds;
    core::Padding _padding;
    ItemRendererType _itemRendererType;
    ItemRendererFactory _itemRendererFactory;
    runtime::Value _typicalItem = runtime::Value::null();
    std::string _itemRendererName;
};

}
