#pragma once

#include <cstdint>
#include <string>

#include "runtime/Value.h"
#include "toolkit/core/ITextEditor.h"
#include "toolkit/core/PendingFocus.h"
#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace toolkit::controls::text {

// Edits text in the platform's native entry, placed in device pixels over the control and
// kept there while the control moves. While the entry has no focus it is hidden and a
// snapshot of it is shown inside the display tree, so the text scrolls, fades and clips with
// the page. A hidden text field on the native stage mirrors text and style to turn a touch
// into a caret index. Without the native entry class it falls back to StageTextField.
class StageTextTextEditor : public core::ToolkitControl, public virtual core::ITextEditor {
public:
    static constexpr const char* INVALIDATION_FLAG_POSITION = "position";

    StageTextTextEditor();
    ~StageTextTextEditor() override;

    std::string className() const override { return "toolkit.controls.text::StageTextTextEditor"; }

    void dispose() override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;
    void setX(double value) override;
    void setY(double value) override;

    const std::string& text() const override { return _text; }
    void setText(std::string_view value) override;
    const std::string& autoCapitalize() const { return _autoCapitalize; }
    virtual void setAutoCapitalize(std::string value);
    bool autoCorrect() const { return _autoCorrect; }
    virtual void setAutoCorrect(bool value);
    uint32_t color() const { return _color; }
    virtual void setColor(uint32_t value);
    bool displayAsPassword() const { return _displayAsPassword; }
    virtual void setDisplayAsPassword(bool value);
    bool editable() const { return _editable; }
    virtual void setEditable(bool value);
    // Empty: the platform's default font.
    const std::string& fontFamily() const { return _fontFamily; }
    virtual void setFontFamily(std::string value);
    const std::string& fontPosture() const { return _fontPosture; }
    virtual void setFontPosture(std::string value);
    // Device pixels.
    int32_t fontSize() const { return _fontSize; }
    virtual void setFontSize(int32_t value);
    const std::string& fontWeight() const { return _fontWeight; }
    virtual void setFontWeight(std::string value);
    const std::string& locale() const { return _locale; }
    virtual void setLocale(std::string value);
    int32_t maxChars() const { return _maxChars; }
    virtual void setMaxChars(int32_t value);
    // Null: every character is allowed.
    const runtime::Value& restrict() const { return _restrict; }
    virtual void setRestrict(runtime::Value value);
    const std::string& returnKeyLabel() const { return _returnKeyLabel; }
    virtual void setReturnKeyLabel(std::string value);
    const std::string& softKeyboardType() const { return _softKeyboardType; }
    virtual void setSoftKeyboardType(std::string value);
    const std::string& textAlign() const { return _textAlign; }
    virtual void setTextAlign(std::string value);

    // The position, when given, is where the user touched, in this editor's coordinates.
    void setFocus(const runtime::geom::Point* position = nullptr) override;
    void selectRange(int32_t startIndex, int32_t endIndex) override;

    // The native entry (StageText or StageTextField); null while off the stage.
    const runtime::Ref<runtime::events::EventDispatcher>& stageTextObject() const { return stageText; }
    const runtime::Ref<engine::display::Image>& snapshot() const { return textSnapshot; }
    const runtime::Ref<runtime::text::TextField>& measureTextField() const { return _measureTextField; }

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    void draw() override;
    // Whether the native entry and the measuring mirror are made multi-line.
    virtual bool multilineEntry() const { return false; }
    virtual void refreshStageTextProperties();
    virtual void doPendingActions();
    virtual void refreshSnapshot(bool forceNew);
    virtual void refreshViewPort();
    virtual void disposeStageText();
    virtual void addedToStageHandler(engine::events::Event& event);
    virtual void removedFromStageHandler(engine::events::Event& event);
    virtual void stageText_changeHandler(runtime::events::Event& event);
    virtual void stageText_completeHandler(runtime::events::Event& event);
    virtual void stageText_focusInHandler(runtime::events::Event& event);
    virtual void stageText_focusOutHandler(runtime::events::Event& event);
    virtual void stageText_keyDownHandler(runtime::events::KeyboardEvent& event);

    runtime::Ref<runtime::events::EventDispatcher> stageText;
    runtime::Ref<engine::display::Image> textSnapshot;
    std::string _text;
    runtime::Ref<runtime::text::TextField> _measureTextField;
    bool _stageTextHasFocus = false;
    core::PendingFocus _pending;
    bool _stageTextIsComplete = false;
    runtime::Ref<runtime::display::BitmapData> textSnapshotBitmapData;
    double _oldGlobalX = 0;
    double _oldGlobalY = 0;
    int32_t _savedSelectionIndex = -1;
    std::string _autoCapitalize = "none";
    bool _autoCorrect = false;
    uint32_t _color = 0;
    bool _displayAsPassword = false;
    bool _editable = true;
    std::string _fontFamily;
    std::string _fontPosture = "normal";
    int32_t _fontSize = 12;
    std::string _fontWeight = "normal";
    std::string _locale = "en";
    int32_t _maxChars = 2147483647;
    runtime::Value _restrict = nullptr;
    std::string _returnKeyLabel = "default";
    std::string _softKeyboardType = "default";
    std::string _textAlign = "start";

private:
    // Places the snapshot on whole stage pixels.
    void snapSnapshot(const runtime::geom::Matrix& stageMatrix);
};

}
