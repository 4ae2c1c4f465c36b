#pragma once

#include <cstdint>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/Forward.h"

namespace toolkit::text {

// The native entry's members over the platform's classic editable text field, for where the
// native single-line entry is missing. The field is shown on the native stage at the view
// port; the settings a text field has no use for (keyboard type, return key label, locale,
// capitalisation, correction) are only kept.
class StageTextField final : public runtime::events::EventDispatcher {
public:
    // "multiline" true among the options' own properties makes a multi-line field.
    explicit StageTextField(const runtime::Value& initOptions = {});
    ~StageTextField() override;

    std::string className() const override { return "toolkit.text::StageTextField"; }

    const std::string& autoCapitalize() const { return _autoCapitalize; }
    void setAutoCapitalize(std::string value) { _autoCapitalize = std::move(value); }
    bool autoCorrect() const { return _autoCorrect; }
    void setAutoCorrect(bool value) { _autoCorrect = value; }
    uint32_t color() const;
    void setColor(uint32_t value);
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool value);
    bool editable() const;
    void setEditable(bool value);
    // Empty when the format names no font.
    std::string fontFamily() const;
    void setFontFamily(std::string value);
    // "normal" or "italic".
    std::string fontPosture() const;
    void setFontPosture(std::string value);
    int32_t fontSize() const;
    void setFontSize(int32_t value);
    // "normal" or "bold".
    std::string fontWeight() const;
    void setFontWeight(std::string value);
    const std::string& locale() const { return _locale; }
    void setLocale(std::string value) { _locale = std::move(value); }
    int32_t maxChars() const;
    void setMaxChars(int32_t value);
    bool multiline() const;
    // Null: every character may be typed.
    const runtime::Value& restrict() const;
    void setRestrict(runtime::Value value);
    const std::string& returnKeyLabel() const { return _returnKeyLabel; }
    void setReturnKeyLabel(std::string value) { _returnKeyLabel = std::move(value); }
    int32_t selectionActiveIndex() const;
    int32_t selectionAnchorIndex() const;
    const std::string& softKeyboardType() const { return _softKeyboardType; }
    void setSoftKeyboardType(std::string value) { _softKeyboardType = std::move(value); }
    runtime::display::Stage* stage() const;
    void setStage(runtime::display::Stage* value);
    const std::string& text() const;
    void setText(std::string value);
    // "start", "end", "left", "center" or "right".
    const std::string& textAlign() const { return _textAlign; }
    void setTextAlign(std::string value);
    // Device pixels; a negative (or NaN) width or height raises RangeError.
    const runtime::geom::Rectangle& viewPort() const { return _viewPort; }
    void setViewPort(const runtime::geom::Rectangle& value);
    bool visible() const;
    void setVisible(bool value);

    void assignFocus();
    void dispose();
    // A null bitmap raises Error, one of another size than the view port ArgumentError.
    void drawViewPortToBitmapData(runtime::display::BitmapData* bitmap);
    void selectRange(int32_t anchorIndex, int32_t activeIndex);

    const runtime::Ref<runtime::text::TextField>& textField() const { return _textField; }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    void dispatchCompleteIfPossible();
    void initialize(const runtime::Value& initOptions);
    void textField_eventHandler(runtime::events::Event* event);
    void applyFormat();

    runtime::Ref<runtime::text::TextField> _textField;
    runtime::Ref<runtime::text::TextFormat> _textFormat;
    bool _isComplete = false;
    std::string _autoCapitalize = "none";
    bool _autoCorrect = false;
    std::string _locale = "en";
    std::string _returnKeyLabel = "default";
    std::string _softKeyboardType = "default";
    std::string _textAlign = "start";
    runtime::geom::Rectangle _viewPort;
};

}
