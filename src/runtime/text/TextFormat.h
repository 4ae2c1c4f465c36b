/*
 * Holds one Value for each text property and passes them to and from a TextStyle. The values given
 * to the constructor or the setters stay as they are until applyTo() writes the non-null ones over
 * a style, while fromStyle() goes the other way and fills in a whole format. The static property
 * table is shared by all instances and reaches the base class through a virtual call.
 */
#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/text/TextEngine.h"

namespace runtime::text {

// Character and paragraph format. Every property may be unset (null): applying a format
// changes only the properties it sets.
class TextFormat : public Object {
public:
    // Arguments go by position, so a caller passes nullptr for what it skips: TextFormat(nullptr,
    // 12) gives a size and no font. Kerning and letter spacing have no parameter and are set
    // through their setters.
    explicit TextFormat(Value font = nullptr, Value size = nullptr, Value color = nullptr, Value bold = nullptr,
        Value italic = nullptr, Value underline = nullptr, Value url = nullptr, Value target = nullptr,
        Value align = nullptr, Value leftMargin = nullptr, Value rightMargin = nullptr, Value indent = nullptr,
        Value leading = nullptr);

    std::string className() const override { return "runtime.text::TextFormat"; }

    const Value& font() const { return mFont; }
    // Like the other setters, takes any Value and stores it with no check of type or range.
    void setFont(Value v) { mFont = std::move(v); }
    const Value& size() const { return mSize; }
    void setSize(Value v) { mSize = std::move(v); }
    const Value& color() const { return mColor; }
    void setColor(Value v) { mColor = std::move(v); }
    const Value& bold() const { return mBold; }
    void setBold(Value v) { mBold = std::move(v); }
    const Value& italic() const { return mItalic; }
    void setItalic(Value v) { mItalic = std::move(v); }
    const Value& underline() const { return mUnderline; }
    void setUnderline(Value v) { mUnderline = std::move(v); }
    const Value& url() const { return mUrl; }
    void setUrl(Value v) { mUrl = std::move(v); }
    const Value& target() const { return mTarget; }
    void setTarget(Value v) { mTarget = std::move(v); }
    const Value& align() const { return mAlign; }
    void setAlign(Value v) { mAlign = std::move(v); }
    const Value& leftMargin() const { return mLeftMargin; }
    void setLeftMargin(Value v) { mLeftMargin = std::move(v); }
    const Value& rightMargin() const { return mRightMargin; }
    void setRightMargin(Value v) { mRightMargin = std::move(v); }
    const Value& indent() const { return mIndent; }
    void setIndent(Value v) { mIndent = std::move(v); }
    const Value& leading() const { return mLeading; }
    void setLeading(Value v) { mLeading = std::move(v); }
    const Value& kerning() const { return mKerning; }
    void setKerning(Value v) { mKerning = std::move(v); }
    const Value& letterSpacing() const { return mLetterSpacing; }
    void setLetterSpacing(Value v) { mLetterSpacing = std::move(v); }

    // Runs the copy constructor, so later setter calls on the copy leave this format's fields
    // alone. The result is a plain TextFormat even when called on a subclass.
    Ref<TextFormat> clone() const { return make<TextFormat>(*this); }

    // Internal: the set properties written over a resolved style.
    void applyTo(TextStyle& style) const;
    // Internal: a format with every property of the style set.
    static Ref<TextFormat> fromStyle(const TextStyle& style);

    static const PropertyTable& staticPropertyTable();

protected:
    const PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    Value mFont;
    Value mSize;
    Value mColor;
    Value mBold;
    Value mItalic;
    Value mUnderline;
    Value mUrl;
    Value mTarget;
    Value mAlign;
    Value mLeftMargin;
    Value mRightMargin;
    Value mIndent;
    Value mLeading;
    Value mKerning;
    Value mLetterSpacing;
};

}
