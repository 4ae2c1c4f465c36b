/*
 * Converts between partial formats, where a null property means "leave as is", and complete
 * TextStyle records. applyTo lays the set properties over an existing style, while fromStyle goes
 * the other way and fills in every property a style has. TextField uses the first to restyle text
 * and the second to report formats.
 */
#include "runtime/text/TextFormat.h"

#include <array>

namespace runtime::text {

// Kerning and letter spacing are not parameters; they are set through their setters, as fromStyle
// does.
TextFormat::TextFormat(Value font, Value size, Value color, Value bold, Value italic, Value underline, Value url,
    Value target, Value align, Value leftMargin, Value rightMargin, Value indent, Value leading)
    : mFont(std::move(font)), mSize(std::move(size)), mColor(std::move(color)), mBold(std::move(bold)),
      mItalic(std::move(italic)), mUnderline(std::move(underline)), mUrl(std::move(url)), mTarget(std::move(target)),
      mAlign(std::move(align)), mLeftMargin(std::move(leftMargin)), mRightMargin(std::move(rightMargin)),
      mIndent(std::move(indent)), mLeading(std::move(leading))
{
}

// Changes only what is set: a format with just bold leaves the font, size and the rest of the
// style alone. Url and target are not applied, as TextStyle has no fields for them.
void TextFormat::applyTo(TextStyle& style) const
{
    auto number = [](const Value& v, double& out) {
        if (!v.isNullish()) {
            double d = v.toNumber();
            // False only for NaN, so a value that is not a number keeps the style's old one
            // instead of spoiling the layout arithmetic.
            if (d == d)
                out = d;
        }
    };
    if (!mFont.isNullish())
        style.font = mFont.toString();
    number(mSize, style.size);
    // Keeps the 24 colour bits and drops the top byte, matching TextField::setTextColor.
    if (!mColor.isNullish())
        style.color = mColor.toUint32() & 0xFFFFFF;
    if (!mBold.isNullish())
        style.bold = mBold.toBoolean();
    if (!mItalic.isNullish())
        style.italic = mItalic.toBoolean();
    if (!mUnderline.isNullish())
        style.underline = mUnderline.toBoolean();
    if (!mAlign.isNullish())
        style.align = mAlign.toString();
    if (!mKerning.isNullish())
        style.kerning = mKerning.toBoolean();
    number(mLetterSpacing, style.letterSpacing);
    number(mLeading, style.leading);
    number(mLeftMargin, style.leftMargin);
    number(mRightMargin, style.rightMargin);
    number(mIndent, style.indent);
}

// The result is a separate object, so changing it does not touch the style it came from.
Ref<TextFormat> TextFormat::fromStyle(const TextStyle& s)
{
    auto f = make<TextFormat>(Value(s.font), Value(s.size), Value(s.color), Value(s.bold), Value(s.italic),
        Value(s.underline), Value(""), Value(""), Value(s.align), Value(s.leftMargin), Value(s.rightMargin),
        Value(s.indent), Value(s.leading));
    f->setKerning(Value(s.kerning));
    f->setLetterSpacing(Value(s.letterSpacing));
    return f;
}

// Every property here can be read and written; the table extends that of Object.
const PropertyTable& TextFormat::staticPropertyTable()
{
    static const std::array entries {
        property<&TextFormat::font, &TextFormat::setFont>("font"),
        property<&TextFormat::size, &TextFormat::setSize>("size"),
        property<&TextFormat::color, &TextFormat::setColor>("color"),
        property<&TextFormat::bold, &TextFormat::setBold>("bold"),
        property<&TextFormat::italic, &TextFormat::setItalic>("italic"),
        property<&TextFormat::underline, &TextFormat::setUnderline>("underline"),
        property<&TextFormat::url, &TextFormat::setUrl>("url"),
        property<&TextFormat::target, &TextFormat::setTarget>("target"),
        property<&TextFormat::align, &TextFormat::setAlign>("align"),
        property<&TextFormat::leftMargin, &TextFormat::setLeftMargin>("leftMargin"),
        property<&TextFormat::rightMargin, &TextFormat::setRightMargin>("rightMargin"),
        property<&TextFormat::indent, &TextFormat::setIndent>("indent"),
        property<&TextFormat::leading, &TextFormat::setLeading>("leading"),
        property<&TextFormat::kerning, &TextFormat::setKerning>("kerning"),
        property<&TextFormat::letterSpacing, &TextFormat::setLetterSpacing>("letterSpacing"),
    };
    static const PropertyTable table { &Object::staticPropertyTable(), entries };
    return table;
}

}
