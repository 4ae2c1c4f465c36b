#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/InteractiveObject.h"
#include "runtime/display/NativeRevision.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/text/TextEngine.h"
#include "runtime/text/TextFormat.h"
#include "runtime/Forward.h"

namespace runtime::text {

// The native text field: a box of device-font text with a 2-pixel gutter on every side.
// Layout is lazy: any change marks the field and the next measurement or drawing lays
// the text out again. An "input" field edits its text while it has the stage's focus
// (through TextInput, which the host feeds).
class TextField : public display::InteractiveObject {
public:
    TextField();

    std::string className() const override { return "runtime.text::TextField"; }

    const std::string& text() const { return mText; }
    // The new text takes the default format.
    void setText(std::string value);
    void appendText(std::string_view value);
    // In UTF-16 units.
    int32_t length() const;

    // A copy; changing it changes nothing until it is set again.
    Ref<TextFormat> defaultTextFormat() const;
    void setDefaultTextFormat(const Ref<TextFormat>& format);
    // Applies the set properties of `format` to [beginIndex, endIndex); -1 means the whole
    // text (beginIndex alone: that one character).
    void setTextFormat(const Ref<TextFormat>& format, int32_t beginIndex = -1, int32_t endIndex = -1);
    Ref<TextFormat> getTextFormat(int32_t beginIndex = -1, int32_t endIndex = -1) const;
    uint32_t textColor() const { return mDefaultStyle.color; }
    void setTextColor(uint32_t color);

    // The box, in the parent's space.
    double width() const override;
    void setWidth(double value) override;
    double height() const override;
    void setHeight(double value) override;
    void localBounds(double& left, double& top, double& right, double& bottom) const override;

    double textWidth() const;
    double textHeight() const;
    int32_t numLines() const;

    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool value);
    bool multiline() const { return mMultiline; }
    void setMultiline(bool value) { mMultiline = value; }
    // "none", "left", "center" or "right"; anything else raises ArgumentError.
    const std::string& autoSize() const { return mAutoSize; }
    void setAutoSize(const std::string& value);
    bool background() const { return mBackground; }
    void setBackground(bool value) { display::setShown(mBackground, value); }
    uint32_t backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(uint32_t value) { display::setShown(mBackgroundColor, value & 0xFFFFFF); }
    bool border() const { return mBorder; }
    void setBorder(bool value) { display::setShown(mBorder, value); }
    uint32_t borderColor() const { return mBorderColor; }
    void setBorderColor(uint32_t value) { display::setShown(mBorderColor, value & 0xFFFFFF); }

    bool displayAsPassword() const { return mDisplayAsPassword; }
    void setDisplayAsPassword(bool value);
    // 0: no limit. Applies to typing, not to text set by code.
    int32_t maxChars() const { return mMaxChars; }
    void setMaxChars(int32_t value) { mMaxChars = value < 0 ? 0 : value; }
    // The characters typing may enter: null for all, "" for none, else ranges ("a-z"),
    // "^" to exclude what follows and "\" to escape.
    const Value& restrict() const { return mRestrict; }
    void setRestrict(Value value) { mRestrict = std::move(value); }
    // "dynamic" or "input"; anything else raises ArgumentError.
    const std::string& type() const { return mType; }
    void setType(const std::string& value);
    bool selectable() const { return mSelectable; }
    void setSelectable(bool value) { mSelectable = value; }
    const std::string& antiAliasType() const { return mAntiAliasType; }
    void setAntiAliasType(std::string value) { mAntiAliasType = std::move(value); }
    bool embedFonts() const { return mEmbedFonts; }
    void setEmbedFonts(bool value) { mEmbedFonts = value; }
    bool mouseWheelEnabled() const { return mMouseWheelEnabled; }
    void setMouseWheelEnabled(bool value) { mMouseWheelEnabled = value; }

    int32_t selectionBeginIndex() const { return std::min(mAnchor, mCaret); }
    int32_t selectionEndIndex() const { return std::max(mAnchor, mCaret); }
    int32_t caretIndex() const { return mCaret; }
    // Indices are clamped to the text; the caret goes to endIndex.
    void setSelection(int32_t beginIndex, int32_t endIndex);
    void replaceSelectedText(std::string_view value);

    // The box of one character in the field's coordinates, or nothing out of range.
    std::optional<geom::Rectangle> getCharBoundaries(int32_t charIndex) const;
    // The character under a point of the field's coordinates, or -1.
    int32_t getCharIndexAtPoint(double x, double y) const;
    int32_t getLineIndexAtPoint(double x, double y) const;

    // Draws the field (background, border, text, caret) unscaled with its top-left corner at
    // (tx, ty) of a premultiplied ARGB buffer.
    void renderTo(uint32_t* argbPremultiplied, int width, int height, int stride, double tx, double ty) const;
    void drawContent(display::BitmapData& target, const double* transform, double alpha, bool smoothing) override;

    // Internal, from TextInput: typing into a focused input field.
    void typeText(std::string_view utf8);
    void typeKey(events::KeyboardEvent& event);

    static const PropertyTable& staticPropertyTable();

protected:
    const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    void invalidate()
    {
        mLayoutValid = false;
        display::markNativeChanged();
    }
    void ensureLayout() const;
    void applyAutoSize() const;
    bool hasFocus() const;
    bool allowed(uint32_t codePoint) const;
    void replaceRange(int32_t begin, int32_t end, const std::u16string& inserted);
    void keepCaretVisible() const;
    void changed();

    std::string mText;
    std::u16string mUnits;
    TextStyle mDefaultStyle;
    std::vector<TextStyle> mStyles;
    std::vector<uint16_t> mStyleOf;

    double mBoxWidth = 100;
    double mBoxHeight = 100;
    bool mWordWrap = false;
    bool mMultiline = false;
    std::string mAutoSize = "none";
    bool mBackground = false;
    uint32_t mBackgroundColor = 0xFFFFFF;
    bool mBorder = false;
    uint32_t mBorderColor = 0x000000;
    bool mDisplayAsPassword = false;
    int32_t mMaxChars = 0;
    Value mRestrict;
    std::string mType = "dynamic";
    bool mSelectable = true;
    std::string mAntiAliasType = "normal";
    bool mEmbedFonts = false;
    bool mMouseWheelEnabled = true;
    int32_t mAnchor = 0;
    int32_t mCaret = 0;

    mutable bool mLayoutValid = false;
    mutable TextLayout mLayout;
    mutable std::u16string mShown;
    mutable double mScrollH = 0;
};

}
