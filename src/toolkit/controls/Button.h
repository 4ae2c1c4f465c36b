#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geom/Point.h"
#include "toolkit/core/IToggle.h"
#include "toolkit/core/Padding.h"
#include "toolkit/core/ToolkitControl.h"
#include "toolkit/skins/StateWithToggleValueSelector.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

// A push or toggle button. Touches move it through "up", "down", "hover" and "disabled";
// every state, selected or not, can show its own skin, icon and label properties. A tap
// released over it dispatches "triggered", and a toggle then flips and dispatches "change".
// Skins, icons and label-property bags belong to whoever set them: the button only adds
// them to and removes them from its children, and never disposes them.
class Button : public core::ToolkitControl, public virtual core::IToggle {
public:
    static constexpr const char* DEFAULT_CHILD_NAME_LABEL = "toolkit-button-label";

    static constexpr const char* STATE_UP = "up";
    static constexpr const char* STATE_DOWN = "down";
    static constexpr const char* STATE_HOVER = "hover";
    static constexpr const char* STATE_DISABLED = "disabled";

    static constexpr const char* ICON_POSITION_TOP = "top";
    static constexpr const char* ICON_POSITION_RIGHT = "right";
    static constexpr const char* ICON_POSITION_BOTTOM = "bottom";
    static constexpr const char* ICON_POSITION_LEFT = "left";
    static constexpr const char* ICON_POSITION_MANUAL = "manual";
    static constexpr const char* ICON_POSITION_LEFT_BASELINE = "leftBaseline";
    static constexpr const char* ICON_POSITION_RIGHT_BASELINE = "rightBaseline";

    static constexpr const char* HORIZONTAL_ALIGN_LEFT = "left";
    static constexpr const char* HORIZONTAL_ALIGN_CENTER = "center";
    static constexpr const char* HORIZONTAL_ALIGN_RIGHT = "right";

    static constexpr const char* VERTICAL_ALIGN_TOP = "top";
    static constexpr const char* VERTICAL_ALIGN_MIDDLE = "middle";
    static constexpr const char* VERTICAL_ALIGN_BOTTOM = "bottom";

    using DisplayObjectRef = runtime::Ref<engine::display::DisplayObject>;
    using PropertyProxyRef = runtime::Ref<core::PropertyProxy>;
    // (button, state, the value shown so far) -> the skin or icon to show.
    using StateToDisplayObjectFunction =
        std::function<DisplayObjectRef(Button& button, const std::string& state, engine::display::DisplayObject* oldValue)>;
    // (button, state) -> a bag of label properties: a PropertyProxy or a plain object.
    using StateToLabelPropertiesFunction = std::function<runtime::Value(Button& button, const std::string& state)>;

    Button();
    ~Button() override;

    std::string className() const override { return "toolkit.controls::Button"; }

    // Takes the shown skin and icon out first: they belong to whoever set them.
    void dispose() override;

    void setIsEnabled(bool value) override;

    const std::string& label() const { return _label; }
    virtual void setLabel(std::string_view value);
    bool isToggle() const { return _isToggle; }
    virtual void setIsToggle(bool value);
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;

    const std::string& iconPosition() const { return _iconPosition; }
    virtual void setIconPosition(std::string_view value);
    // +Infinity pushes icon and label to opposite edges.
    double gap() const { return _gap; }
    virtual void setGap(double value);
    const std::string& horizontalAlign() const { return _horizontalAlign; }
    virtual void setHorizontalAlign(std::string_view value);
    const std::string& verticalAlign() const { return _verticalAlign; }
    virtual void setVerticalAlign(std::string_view value);
    double paddingTop() const { return _padding.top; }
    virtual void setPaddingTop(double value);
    double paddingRight() const { return _padding.right; }
    virtual void setPaddingRight(double value);
    double paddingBottom() const { return _padding.bottom; }
    virtual void setPaddingBottom(double value);
    double paddingLeft() const { return _padding.left; }
    virtual void setPaddingLeft(double value);
    double labelOffsetX() const { return _labelOffsetX; }
    virtual void setLabelOffsetX(double value);
    double labelOffsetY() const { return _labelOffsetY; }
    virtual void setLabelOffsetY(double value);
    double iconOffsetX() const { return _iconOffsetX; }
    virtual void setIconOffsetX(double value);
    double iconOffsetY() const { return _iconOffsetY; }
    virtual void setIconOffsetY(double value);

    // Replace the per-state tables when set.
    const StateToDisplayObjectFunction& stateToSkinFunction() const { return _stateToSkinFunction; }
    virtual void setStateToSkinFunction(StateToDisplayObjectFunction value);
    const StateToDisplayObjectFunction& stateToIconFunction() const { return _stateToIconFunction; }
    virtual void setStateToIconFunction(StateToDisplayObjectFunction value);
    const StateToLabelPropertiesFunction& stateToLabelPropertiesFunction() const { return _stateToLabelPropertiesFunction; }
    virtual void setStateToLabelPropertiesFunction(StateToLabelPropertiesFunction value);

    virtual DisplayObjectRef defaultSkin() const { return displayObjectIn(_skinSelector, { nullptr, false }); }
    virtual void setDefaultSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { nullptr, false }, value); }
    virtual DisplayObjectRef defaultSelectedSkin() const { return displayObjectIn(_skinSelector, { nullptr, true }); }
    virtual void setDefaultSelectedSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { nullptr, true }, value); }
    virtual DisplayObjectRef upSkin() const { return displayObjectIn(_skinSelector, { STATE_UP, false }); }
    virtual void setUpSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_UP, false }, value); }
    virtual DisplayObjectRef downSkin() const { return displayObjectIn(_skinSelector, { STATE_DOWN, false }); }
    virtual void setDownSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_DOWN, false }, value); }
    virtual DisplayObjectRef hoverSkin() const { return displayObjectIn(_skinSelector, { STATE_HOVER, false }); }
    virtual void setHoverSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_HOVER, false }, value); }
    virtual DisplayObjectRef disabledSkin() const { return displayObjectIn(_skinSelector, { STATE_DISABLED, false }); }
    virtual void setDisabledSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_DISABLED, false }, value); }
    virtual DisplayObjectRef selectedUpSkin() const { return displayObjectIn(_skinSelector, { STATE_UP, true }); }
    virtual void setSelectedUpSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_UP, true }, value); }
    virtual DisplayObjectRef selectedDownSkin() const { return displayObjectIn(_skinSelector, { STATE_DOWN, true }); }
    virtual void setSelectedDownSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_DOWN, true }, value); }
    virtual DisplayObjectRef selectedHoverSkin() const { return displayObjectIn(_skinSelector, { STATE_HOVER, true }); }
    virtual void setSelectedHoverSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_HOVER, true }, value); }
    virtual DisplayObjectRef selectedDisabledSkin() const { return displayObjectIn(_skinSelector, { STATE_DISABLED, true }); }
    virtual void setSelectedDisabledSkin(const DisplayObjectRef& value) { setDisplayObjectIn(_skinSelector, { STATE_DISABLED, true }, value); }

    // Null means the toolkit's default text-renderer factory.
    const core::ToolkitControl::TextRendererFactory& labelFactory() const { return _labelFactory; }
    virtual void setLabelFactory(core::ToolkitControl::TextRendererFactory value);

    // Label-property bags: the getter makes and stores an empty bag when there is none, so
    // its members can be written directly; each write invalidates the styles. The setter
    // takes a bag or a plain object (copied into a new bag; null gives an empty one).
    virtual PropertyProxyRef defaultLabelProperties() { return labelPropertiesIn({ nullptr, false }); }
    virtual void setDefaultLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ nullptr, false }, value); }
    virtual PropertyProxyRef upLabelProperties() { return labelPropertiesIn({ STATE_UP, false }); }
    virtual void setUpLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_UP, false }, value); }
    virtual PropertyProxyRef downLabelProperties() { return labelPropertiesIn({ STATE_DOWN, false }); }
    virtual void setDownLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_DOWN, false }, value); }
    virtual PropertyProxyRef hoverLabelProperties() { return labelPropertiesIn({ STATE_HOVER, false }); }
    virtual void setHoverLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_HOVER, false }, value); }
    virtual PropertyProxyRef disabledLabelProperties() { return labelPropertiesIn({ STATE_DISABLED, false }); }
    virtual void setDisabledLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_DISABLED, false }, value); }
    virtual PropertyProxyRef defaultSelectedLabelProperties() { return labelPropertiesIn({ nullptr, true }); }
    virtual void setDefaultSelectedLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ nullptr, true }, value); }
    virtual PropertyProxyRef selectedUpLabelProperties() { return labelPropertiesIn({ STATE_UP, true }); }
    virtual void setSelectedUpLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_UP, true }, value); }
    virtual PropertyProxyRef selectedDownLabelProperties() { return labelPropertiesIn({ STATE_DOWN, true }); }
    virtual void setSelectedDownLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_DOWN, true }, value); }
    virtual PropertyProxyRef selectedHoverLabelProperties() { return labelPropertiesIn({ STATE_HOVER, true }); }
    virtual void setSelectedHoverLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_HOVER, true }, value); }
    virtual PropertyProxyRef selectedDisabledLabelProperties() { return labelPropertiesIn({ STATE_DISABLED, true }); }
    virtual void setSelectedDisabledLabelProperties(const runtime::Value& value) { setLabelPropertiesIn({ STATE_DISABLED, true }, value); }

    virtual DisplayObjectRef defaultIcon() const { return displayObjectIn(_iconSelector, { nullptr, false }); }
    virtual void setDefaultIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { nullptr, false }, value); }
    virtual DisplayObjectRef defaultSelectedIcon() const { return displayObjectIn(_iconSelector, { nullptr, true }); }
    virtual void setDefaultSelectedIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { nullptr, true }, value); }
    virtual DisplayObjectRef upIcon() const { return displayObjectIn(_iconSelector, { STATE_UP, false }); }
    virtual void setUpIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_UP, false }, value); }
    virtual DisplayObjectRef downIcon() const { return displayObjectIn(_iconSelector, { STATE_DOWN, false }); }
    virtual void setDownIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_DOWN, false }, value); }
    virtual DisplayObjectRef hoverIcon() const { return displayObjectIn(_iconSelector, { STATE_HOVER, false }); }
    virtual void setHoverIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_HOVER, false }, value); }
    virtual DisplayObjectRef disabledIcon() const { return displayObjectIn(_iconSelector, { STATE_DISABLED, false }); }
    virtual void setDisabledIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_DISABLED, false }, value); }
    virtual DisplayObjectRef selectedUpIcon() const { return displayObjectIn(_iconSelector, { STATE_UP, true }); }
    virtual void setSelectedUpIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_UP, true }, value); }
    virtual DisplayObjectRef selectedDownIcon() const { return displayObjectIn(_iconSelector, { STATE_DOWN, true }); }
    virtual void setSelectedDownIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_DOWN, true }, value); }
    virtual DisplayObjectRef selectedHoverIcon() const { return displayObjectIn(_iconSelector, { STATE_HOVER, true }); }
    virtual void setSelectedHoverIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_HOVER, true }, value); }
    virtual DisplayObjectRef selectedDisabledIcon() const { return displayObjectIn(_iconSelector, { STATE_DISABLED, true }); }
    virtual void setSelectedDisabledIcon(const DisplayObjectRef& value) { setDisplayObjectIn(_iconSelector, { STATE_DISABLED, true }, value); }

    // Recompiles the button into batches after every redraw.
    bool autoFlatten() const { return _autoFlatten; }
    virtual void setAutoFlatten(bool value);

    // A pressed button stays "down" while the finger is outside it.
    bool keepDownStateOnRollOut = false;

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    const std::string& currentState() const { return _currentState; }
    // ArgumentError for a name outside stateNames().
    virtual void setCurrentState(std::string_view value);
    virtual const std::vector<std::string>& stateNames() const { return _stateNames; }

    void draw() override;
    // Measurement and layout of skin, icon and label.
    virtual bool autoSizeIfNeeded();
    virtual void createLabel();
    virtual void refreshLabelData();
    virtual void refreshSkin();
    virtual void refreshIcon();
    virtual void refreshLabelStyles();
    virtual void scaleSkin();
    virtual void layoutContent();
    virtual void refreshMaxLabelWidth(bool forMeasurement);
    // Before measuring: the skin validated and its own size noted the first time.
    void measureSkin();
    // A measured length with its paddings, never below the skin's own, the skin's own where
    // nothing was measured (NaN).
    static double atLeastSkin(double length, double skin);
    virtual void positionSingleChild(engine::display::DisplayObject& displayObject);
    virtual void positionLabelAndIcon();
    virtual void childProperties_onChange(core::PropertyProxy* proxy, const runtime::Value& name);
    virtual void removedFromStageHandler(engine::events::Event& event);
    virtual void touchHandler(engine::events::TouchEvent& event);

    std::string labelName = DEFAULT_CHILD_NAME_LABEL;
    runtime::Ref<core::ITextRenderer> labelTextRenderer;
    // Always child 0 while shown. Owned, so a skin dropped by its selector and removed
    // elsewhere (a subclass disposing it, say) never leaves a dangling pointer here.
    DisplayObjectRef currentSkin;
    DisplayObjectRef currentIcon;
    int32_t _touchPointID = -1;
    // Where the followed touch began, and whether a scroller around the button took it for a
    // drag: such a press ends in no tap, wherever it is released.
    runtime::geom::Point _touchBeginPoint;
    bool _touchClaimed = false;
    // Set by the first "hover" touch; never cleared.
    bool _isHoverSupported = false;
    std::string _currentState = STATE_UP;
    std::string _label;
    bool _isToggle = false;
    bool _isSelected = false;
    std::string _iconPosition = ICON_POSITION_LEFT;
    double _gap = 0;
    std::string _horizontalAlign = HORIZONTAL_ALIGN_CENTER;
    std::string _verticalAlign = VERTICAL_ALIGN_MIDDLE;
    core::Padding _padding;
    double _labelOffsetX = 0;
    double _labelOffsetY = 0;
    double _iconOffsetX = 0;
    double _iconOffsetY = 0;
    std::vector<std::string> _stateNames { STATE_UP, STATE_DOWN, STATE_HOVER, STATE_DISABLED };
    // The first skin measured sets the button's smallest natural size.
    double _originalSkinWidth = std::numeric_limits<double>::quiet_NaN();
    double _originalSkinHeight = std::numeric_limits<double>::quiet_NaN();
    StateToDisplayObjectFunction _stateToSkinFunction;
    StateToDisplayObjectFunction _stateToIconFunction;
    StateToLabelPropertiesFunction _stateToLabelPropertiesFunction;
    skins::StateWithToggleValueSelector _skinSelector;
    core::ToolkitControl::TextRendererFactory _labelFactory;
    skins::StateWithToggleValueSelector _labelPropertiesSelector;
    skins::StateWithToggleValueSelector _iconSelector;
    bool _autoFlatten = false;

private:
    // A slot of a selector: a state's entry, or a default field when state is null.
    struct Slot {
        const char* state;
        bool isSelected;
    };

    DisplayObjectRef displayObjectIn(const skins::StateWithToggleValueSelector& selector, Slot slot) const;
    void setDisplayObjectIn(skins::StateWithToggleValueSelector& selector, Slot slot, const DisplayObjectRef& value);
    // Puts the state's skin or icon in place of the one shown; a skin goes under the rest.
    void showForState(DisplayObjectRef& current, const StateToDisplayObjectFunction& stateFunction,
        skins::StateWithToggleValueSelector& selector, bool underneath);
    PropertyProxyRef labelPropertiesIn(Slot slot);
    void setLabelPropertiesIn(Slot slot, const runtime::Value& value);
    bool hasLabelText() const;
    engine::display::DisplayObject* labelDisplayObject() const;
    // The gap counted in sizes: an infinite gap stands for the smaller padding of the axis.
    double effectiveGap(double paddingA, double paddingB) const;
    bool claimedByAScroller(const engine::events::Touch& touch);
};

}
