/*
 * Gathers in one button the settings, working objects and hooks that turn a data item into display
 * parts. The item is read through named fields or functions, and the itemTo methods turn the
 * result into a string or a display object. A subclass supplies the link to its container: it
 * passes items in through setItemData, stores the container in _owner and reports its scrolling
 * through handleOwnerScroll. Button's layout and state methods are overridden so that the
 * accessory and the delayed press can take part in them.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/controls/Button.h"
#include "runtime/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::controls::renderers {

// A button that shows one data item: label, icon and an accessory, each taken from the item
// by a field name or a function, with image loaders made when the item gives an image
// source. "down" shows only after the touch has rested 250 ms and is cancelled when the
// owner scrolls.
class BaseDefaultItemRenderer : public Button {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_ACCESSORY_LABEL = "toolkit-item-renderer-accessory-label";
    // Positions and layout orders are kept in std::string members and so compare by content:
    // passing the literal "top" is the same as passing the constant.
    static constexpr const char* ACCESSORY_POSITION_TOP = "top";
    static constexpr const char* ACCESSORY_POSITION_RIGHT = "right";
    static constexpr const char* ACCESSORY_POSITION_BOTTOM = "bottom";
    static constexpr const char* ACCESSORY_POSITION_LEFT = "left";
    static constexpr const char* ACCESSORY_POSITION_MANUAL = "manual";
    static constexpr const char* LAYOUT_ORDER_LABEL_ACCESSORY_ICON = "labelAccessoryIcon";
    static constexpr const char* LAYOUT_ORDER_LABEL_ICON_ACCESSORY = "labelIconAccessory";
    // Static and not const, so assigning it changes the delay for renderers of this class and its
    // subclasses together, not for one instance.
    static inline int32_t DOWN_STATE_DELAY_MS = 250;

    using ItemFunction = std::function<runtime::Value(const runtime::Value& item)>;
    using LoaderFactory = std::function<runtime::Ref<ImageLoader>()>;
    // Static so that both loader factory members can start out with it; it needs no renderer to
    // make a loader.
    static runtime::Ref<ImageLoader> defaultLoaderFactory();

    BaseDefaultItemRenderer();
    ~BaseDefaultItemRenderer() override;

    std::string className() const override { return "toolkit.controls.renderers::BaseDefaultItemRenderer"; }

    std::string accessoryLabelName = DEFAULT_CHILD_NAME_ACCESSORY_LABEL;

    // Returns a reference to the member, so after the next setItemData the caller sees the new
    // item. Copy the value to hold on to the present one.
    const runtime::Value& itemData() const { return _data; }
    void setItemData(const runtime::Value& value);
    bool useStateDelayTimer() const { return _useStateDelayTimer; }
    // This setter and the two for itemHasLabel and itemHasIcon only store their flag. They
    // invalidate nothing, so a change by itself asks for no redraw.
    void setUseStateDelayTimer(bool value) { _useStateDelayTimer = value; }
    bool itemHasLabel() const { return _itemHasLabel; }
    void setItemHasLabel(bool value) { _itemHasLabel = value; }
    bool itemHasIcon() const { return _itemHasIcon; }
    void setItemHasIcon(bool value) { _itemHasIcon = value; }
    const std::string& accessoryPosition() const { return _accessoryPosition; }
    void setAccessoryPosition(std::string_view value);
    const std::string& layoutOrder() const { return _layoutOrder; }
    void setLayoutOrder(std::string_view value);
    double accessoryOffsetX() const { return _accessoryOffsetX; }
    void setAccessoryOffsetX(double value);
    double accessoryOffsetY() const { return _accessoryOffsetY; }
    void setAccessoryOffsetY(double value);
    double accessoryGap() const { return _accessoryGap; }
    void setAccessoryGap(double value);
    const std::string& labelField() const { return _labelField; }
    void setLabelField(std::string_view value);
    void setLabelFunction(ItemFunction value);
    const std::string& iconField() const { return _iconField; }
    void setIconField(std::string_view value);
    void setIconFunction(ItemFunction value);
    const std::string& iconSourceField() const { return _iconSourceField; }
    void setIconSourceField(std::string_view value);
    void setIconSourceFunction(ItemFunction value);
    const std::string& accessoryField() const { return _accessoryField; }
    void setAccessoryField(std::string_view value);
    void setAccessoryFunction(ItemFunction value);
    const std::string& accessorySourceField() const { return _accessorySourceField; }
    void setAccessorySourceField(std::string_view value);
    void setAccessorySourceFunction(ItemFunction value);
    const std::string& accessoryLabelField() const { return _accessoryLabelField; }
    void setAccessoryLabelField(std::string_view value);
    void setAccessoryLabelFunction(ItemFunction value);
    void setIconLoaderFactory(LoaderFactory value);
    void setAccessoryLoaderFactory(LoaderFactory value);
    void setAccessoryLabelFactory(core::ToolkitControl::TextRendererFactory value);
    runtime::Ref<core::PropertyProxy> accessoryLabelProperties();
    void setAccessoryLabelProperties(const runtime::Value& value);

    // The reference is to the member itself and follows a later replacement; copy the Ref to keep
    // this particular object alive.
    const runtime::Ref<engine::display::DisplayObject>& currentAccessory() const { return accessory; }
    const runtime::Ref<ImageLoader>& iconLoader() const { return iconImage; }
    const std::string& state() const { return currentState(); }

    void dispose() override;

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    // DefaultListItemRenderer does not override this, so its instances answer with the table of
    // this class.
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }
    void draw() override;
    void setCurrentState(std::string_view value) override;
    bool autoSizeIfNeeded() override;
    void layoutContent() override;
    void refreshMaxLabelWidth(bool forMeasurement) override;

    std::string itemToLabel(const runtime::Value& item);
    runtime::Ref<engine::display::DisplayObject> itemToIcon(const runtime::Value& item);
    runtime::Ref<engine::display::DisplayObject> itemToAccessory(const runtime::Value& item);
    // These four take an extent and return an extent, so the result of one call can be fed to the
    // next while a total is built up.
    double addIconWidth(double width, double gap);
    double addAccessoryWidth(double width, double gap);
    double addIconHeight(double height, double gap);
    double addAccessoryHeight(double height, double gap);
    // An infinite accessory gap stands for the smallest of the axis' paddings and the gap.
    double accessoryGapOr(double gap, double paddingBefore, double paddingAfter) const;
    void commitData();
    void replaceIcon(const runtime::Ref<engine::display::DisplayObject>& newIcon);
    void replaceAccessory(const runtime::Ref<engine::display::DisplayObject>& newAccessory);
    void refreshAccessoryLabelStyles();
    runtime::Ref<engine::display::DisplayObject> refreshIconSource(const runtime::Value& source);
    runtime::Ref<engine::display::DisplayObject> refreshAccessorySource(const runtime::Value& source);
    runtime::Ref<engine::display::DisplayObject> refreshAccessoryLabel(const runtime::Value& text);
    // relativeTo is required and hence a reference; relativeTo2 is a pointer because there may be
    // no second object, in which case it is null.
    void positionRelativeToOthers(engine::display::DisplayObject& object, engine::display::DisplayObject& relativeTo,
        engine::display::DisplayObject* relativeTo2, std::string_view position, double gap);
    void handleOwnerScroll();
    void accessoryLabelProperties_onChange();
    void stateDelayTimer_timerCompleteHandler();
    void accessory_touchHandler(engine::events::TouchEvent& event);
    // Receives no event, so it cannot tell a finished load from a failed one and has to treat both
    // alike.
    void loader_completeOrErrorHandler();

    runtime::Ref<ImageLoader> iconImage;
    runtime::Ref<ImageLoader> accessoryImage;
    runtime::Ref<core::ITextRenderer> accessoryLabel;
    // Typed as the common display base, so it can hold a loader, a text renderer's display object
    // or an object that came straight from the item.
    runtime::Ref<engine::display::DisplayObject> accessory;
    // Null stands for having no item yet, the state of a renderer before its first setItemData.
    runtime::Value _data = runtime::Value::null();
    // The owning list; a back reference it clears.
    core::ToolkitControl* _owner = nullptr;
    // Belongs with the timer below: the name of the state that waits while the touch has not
    // rested long enough.
    std::string _delayedCurrentState;
    runtime::Ref<runtime::utils::Timer> _stateDelayTimer;
    bool _useStateDelayTimer = true;
    bool _itemHasLabel = true;
    bool _itemHasIcon = true;
    std::string _accessoryPosition = ACCESSORY_POSITION_RIGHT;
    std::string _layoutOrder = LAYOUT_ORDER_LABEL_ICON_ACCESSORY;
    double _accessoryOffsetX = 0;
    double _accessoryOffsetY = 0;
    // NaN marks the gap as not set. NaN is unequal even to itself, so test it with std::isnan, not
    // with ==. Infinity is a different case, resolved by accessoryGapOr: with paddings 10 and 14
    // and a gap of 6 it gives 6.
    double _accessoryGap = std::numeric_limits<double>::quiet_NaN();
    // With these default names an item that has a "label" and an "iconSource" property needs no
    // further setup.
    std::string _labelField = "label";
    // The item functions start empty. Calling an empty std::function throws
    // std::bad_function_call, so test one before calling it.
    ItemFunction _labelFunction;
    std::string _iconField = "icon";
    ItemFunction _iconFunction;
    std::string _iconSourceField = "iconSource";
    ItemFunction _iconSourceFunction;
    std::string _accessoryField = "accessory";
    ItemFunction _accessoryFunction;
    std::string _accessorySourceField = "accessorySource";
    ItemFunction _accessorySourceFunction;
    std::string _accessoryLabelField = "accessoryLabel";
    ItemFunction _accessoryLabelFunction;
    // Unlike the item functions, the loader factories start with a usable value, so an image
    // source works without any factory being set.
    LoaderFactory _iconLoaderFactory = defaultLoaderFactory;
    LoaderFactory _accessoryLoaderFactory = defaultLoaderFactory;
    core::ToolkitControl::TextRendererFactory _accessoryLabelFactory;
    runtime::Ref<core::PropertyProxy> _accessoryLabelProperties;

private:
    bool fieldMatches(const std::string& field, const runtime::Value& item) const;
    runtime::Value fieldValue(const std::string& field, const runtime::Value& item) const;
    void applyState(std::string_view value);
};

}
