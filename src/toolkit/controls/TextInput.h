#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Value.h"
#include "toolkit/core/Padding.h"
#include "toolkit/core/PendingFocus.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::controls {

// A single-line text field: draws a background skin per state (normal, focused, disabled)
// and leaves showing and editing the text to a child editor made by a factory. The text
// and the editor's events are forwarded both ways; style properties reach the editor by
// name through a property proxy. A tap released inside the control gives it the focus.
class TextInput : public core::ToolkitControl {
public:
    // The editor property given in stage units and passed on in device pixels.
    static constexpr const char* FONT_SIZE = "fontSize";

    TextInput();

    std::string className() const override { return "toolkit.controls::TextInput"; }

    const std::string& text() const { return _text; }
    virtual void setText(std::string_view value);
    // Empty: the toolkit's default editor factory.
    const TextEditorFactory& textEditorFactory() const { return _textEditorFactory; }
    virtual void setTextEditorFactory(TextEditorFactory value);

    using Skin = runtime::Ref<engine::display::DisplayObject>;
    const Skin& backgroundSkin() const { return _backgroundSkin; }
    virtual void setBackgroundSkin(const Skin& value);
    const Skin& backgroundFocusedSkin() const { return _backgroundFocusedSkin; }
    virtual void setBackgroundFocusedSkin(const Skin& value);
    const Skin& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    virtual void setBackgroundDisabledSkin(const Skin& value);

    double paddingTop() const { return _padding.top; }
    virtual void setPaddingTop(double value);
    double paddingRight() const { return _padding.right; }
    virtual void setPaddingRight(double value);
    double paddingBottom() const { return _padding.bottom; }
    virtual void setPaddingBottom(double value);
    double paddingLeft() const { return _padding.left; }
    virtual void setPaddingLeft(double value);

    // Made on first read.
    const runtime::Ref<core::PropertyProxy>& textEditorProperties();
    // A proxy is taken as it is; another object is copied into a new proxy; null empties.
    virtual void setTextEditorProperties(const runtime::Value& value);

    virtual void setFocus();
    // A negative end selects nothing after the start. RangeError for a negative start or an
    // end past the text.
    virtual void selectRange(int32_t startIndex, int32_t endIndex = -1);

    const runtime::Ref<core::ITextEditor>& editor() const { return textEditor; }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    void draw() override;
    virtual bool autoSizeIfNeeded();
    virtual void createTextEditor();
    virtual void doPendingActions();
    virtual void refreshTextEditorProperties();
    virtual void refreshBackground();
    virtual void layout();
    virtual void childProperties_onChange(core::PropertyProxy* proxy, const runtime::Value& name);
    virtual void touchHandler(engine::events::TouchEvent& event);
    virtual void textEditor_changeHandler(engine::events::Event& event);
    virtual void textEditor_enterHandler(engine::events::Event& event);
    virtual void textEditor_focusInHandler(engine::events::Event& event);
    virtual void textEditor_focusOutHandler(engine::events::Event& event);

    runtime::Ref<core::ITextEditor> textEditor;
    engine::display::DisplayObject* currentBackground = nullptr;
    bool _textEditorHasFocus = false;
    int32_t _touchPointID = -1;
    std::string _text;
    TextEditorFactory _textEditorFactory;
    double _originalSkinWidth = std::numeric_limits<double>::quiet_NaN();
    double _originalSkinHeight = std::numeric_limits<double>::quiet_NaN();
    Skin _backgroundSkin;
    Skin _backgroundFocusedSkin;
    Skin _backgroundDisabledSkin;
    core::Padding _padding;
    core::PendingFocus _pending;
    std::optional<std::string> _oldMouseCursor;
    runtime::Ref<core::PropertyProxy> _textEditorProperties;

private:
    void replaceSkin(Skin& skin, const Skin& sibling1, const Skin& sibling2, const Skin& value);
    void restoreMouseCursor();
};

}
