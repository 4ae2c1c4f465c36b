#pragma once

#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/text/StageTextInitOptions.h"
#include "runtime/Forward.h"

namespace runtime::text {

class TextField;

// The native text entry: an editable field shown over the stage at `viewPort` (stage
// pixels), typed into through TextInput while it has the focus. Events: "change",
// "keyDown"/"keyUp" (a listener's preventDefault reaches the native key), "focusIn",
// "focusOut", and "complete" from the loop each time it becomes ready (on a stage with a
// non-empty view port).
class StageText : public events::EventDispatcher {
public:
    explicit StageText(const Ref<StageTextInitOptions>& initOptions = nullptr);
    ~StageText() override;

    std::string className() const override { return "runtime.text::StageText"; }

    const std::string& text() const;
    void setText(std::string value);
    bool visible() const;
    void setVisible(bool value);
    display::Stage* stage() const;
    void setStage(display::Stage* stage);
    const geom::Rectangle& viewPort() const { return mViewPort; }
    // A negative width or height raises RangeError.
    void setViewPort(const geom::Rectangle& rect);
    bool multiline() const { return mMultiline; }

    bool editable() const;
    void setEditable(bool value);
    const std::string& autoCapitalize() const { return mAutoCapitalize; }
    void setAutoCapitalize(std::string value) { mAutoCapitalize = std::move(value); }
    bool autoCorrect() const { return mAutoCorrect; }
    void setAutoCorrect(bool value) { mAutoCorrect = value; }
    uint32_t color() const { return mColor; }
    void setColor(uint32_t value);
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool value);
    const std::string& fontFamily() const { return mFontFamily; }
    void setFontFamily(std::string value);
    // "normal" or "italic".
    const std::string& fontPosture() const { return mFontPosture; }
    void setFontPosture(std::string value);
    int32_t fontSize() const { return mFontSize; }
    void setFontSize(int32_t value);
    // "normal" or "bold".
    const std::string& fontWeight() const { return mFontWeight; }
    void setFontWeight(std::string value);
    const std::string& locale() const { return mLocale; }
    void setLocale(std::string value) { mLocale = std::move(value); }
    int32_t maxChars() const;
    void setMaxChars(int32_t value);
    const Value& restrict() const;
    void setRestrict(Value value);
    const std::string& returnKeyLabel() const { return mReturnKeyLabel; }
    void setReturnKeyLabel(std::string value) { mReturnKeyLabel = std::move(value); }
    const std::string& softKeyboardType() const { return mSoftKeyboardType; }
    void setSoftKeyboardType(std::string value) { mSoftKeyboardType = std::move(value); }
    // "start", "end", "left", "center" or "right".
    const std::string& textAlign() const { return mTextAlign; }
    void setTextAlign(std::string value);

    int32_t selectionAnchorIndex() const;
    int32_t selectionActiveIndex() const;
    void selectRange(int32_t anchorIndex, int32_t activeIndex);
    // Takes the stage's focus (nothing while off stage).
    void assignFocus();
    // Draws what the entry shows into a bitmap of exactly the view port's size: a null
    // bitmap raises Error, another size ArgumentError.
    void drawViewPortToBitmapData(display::BitmapData* bitmap);
    // Leaves the stage; the entry is not used afterwards.
    void dispose();

    static const PropertyTable& staticPropertyTable();

protected:
    const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    void applyFormat();
    void forward(events::Event* event);
    void readyCheck();
    void leaveStage();
    double textOffset() const;
    void placeField();

    Ref<TextField> mField;
    geom::Rectangle mViewPort;
    bool mMultiline = false;
    std::string mAutoCapitalize = "none";
    bool mAutoCorrect = false;
    uint32_t mColor = 0;
    std::string mFontFamily;
    std::string mFontPosture = "normal";
    int32_t mFontSize = 12;
    std::string mFontWeight = "normal";
    std::string mLocale = "en";
    std::string mReturnKeyLabel = "default";
    std::string mSoftKeyboardType = "default";
    std::string mTextAlign = "start";
    uint32_t mReadyGeneration = 0;
};

}
