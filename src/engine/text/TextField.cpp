/*
 * Shows a text in a box in one of two ways: the platform's text field is drawn into a bitmap that
 * becomes the texture of mImage, or a registered bitmap font fills mQuadBatch. setFontName picks
 * the way by looking the name up in the registry. Setters only store the value and mark the field;
 * the contents are rebuilt by the next render, flatten or textBounds call. An invisible quad,
 * mHitArea, holds the size of the box for layout, border and bounds. Building one kind of contents
 * removes the other.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/HAlign.h"
#include "engine/text/VAlign.h"
#include "engine/text/Words.h"
#include "engine/textures/Texture.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"
#include "runtime/Strings.h"
#include "runtime/display/BitmapData.h"
#include "runtime/geom/Matrix.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace engine::text {

using runtime::Ref;
using runtime::geom::Rectangle;

namespace {

// The registry of bitmap fonts by name, kept in the engine root's custom data.
class BitmapFontRegistry : public runtime::Object {
public:
    std::string className() const override { return "engine.text::BitmapFontRegistry"; }
    // std::less<> lets the map be searched with a string_view without building a string first.
    std::map<std::string, Ref<BitmapFont>, std::less<>> fonts;
};

// The text with every run that no line may break (a number, a word, one character of a
// script written without spaces) on a line of its own: laid out unwrapped, its width is the
// widest of them.
std::string unbreakableRuns(std::string_view utf8)
{
    const std::u16string units = runtime::str::toUtf16(utf8);
    std::u16string runs;
    runs.reserve(units.size() + 8);
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        size_t count = 1;
        // A surrogate pair is judged as one character: D83D DE00 becomes 0x1F600. A lone surrogate
        // goes through as a single unit.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            count = 2;
        }
        // "size 12" becomes "size" and "12" on two lines. Neighbouring breaks leave empty lines,
        // which do not matter because only the width is measured.
        if (isWordSpace(c)) {
            runs += u'\n';
        } else if (breaksAnywhere(c)) {
            runs += u'\n';
            runs.append(units, i, count);
            runs += u'\n';
        } else {
            runs.append(units, i, count);
        }
        i += count - 1;
    }
    return runtime::str::fromUtf16(runs);
}

// Finds the registry of the current engine, creating it on first use. Fonts registered while no
// engine is current go to the fallback and are not looked up there once an engine is current.
BitmapFontRegistry& bitmapFonts()
{
    core::Engine* engine = core::Engine::current();
    if (!engine) {
        // Fonts registered before any engine exists still need a home; never destroyed, so
        // no texture outlives the GPU at exit.
        static auto* fallback = [] {
            auto* registry = new Ref<BitmapFontRegistry>(runtime::make<BitmapFontRegistry>());
            // Empties the registry but keeps the object, so the fallback can be used again after a
            // reset.
            runtime::registerSingletonReset([registry] { (*registry)->fonts.clear(); });
            return registry;
        }();
        return **fallback;
    }
    auto& data = engine->customData();
    auto it = data.find(TextField::BITMAP_FONT_DATA_NAME);
    if (it != data.end()) {
        // An entry of another type under this name does not count and is replaced below.
        if (auto registry = it->second.as<BitmapFontRegistry>())
            return *registry;
    }
    auto registry = runtime::make<BitmapFontRegistry>();
    // This entry keeps the registry alive after the local reference ends, which makes the returned
    // reference valid.
    data[TextField::BITMAP_FONT_DATA_NAME] = runtime::Value(registry);
    return *registry;
}

// A pixel box the platform bitmap accepts: at least 1 x 1, at most 8192 a side and
// 16,777,216 pixels, so an empty or oversized field draws instead of failing every frame.
void clampBitmapSize(int32_t& width, int32_t& height)
{
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // The width is kept and the height gives way: 8192 x 8192 becomes 8192 x 2048.
    if (static_cast<int64_t>(width) * height > 16777216)
        height = 16777216 / width;
}

}

TextField::TextField(int32_t width, int32_t height, std::string_view text, std::string_view fontName,
    double fontSize, uint32_t color, bool bold)
    : mFontSize(fontSize), mColor(color), mText(text), mBold(bold)
{
    // Also decides between platform text and bitmap font, and registers the mini font if it is
    // asked for.
    setFontName(fontName);
    mHitArea = runtime::make<display::Quad>(width, height, 0xFFFFFF, true);
    // Invisible, but still a child with a size, so the field has an extent even with no text.
    mHitArea->setAlpha(0.0);
    addChild(mHitArea);
    addEventListener(events::Event::FLATTEN, runtime::listener(this, &TextField::onFlatten));
}

TextField::~TextField() = default;

void TextField::dispose()
{
    removeEventListener(events::Event::FLATTEN, runtime::listener(this, &TextField::onFlatten));
    // createRenderedContents made this texture for the field alone, so it is released here. The
    // quad batch draws from the font's sheet, which the registry's font may still need.
    if (mImage)
        mImage->texture()->dispose();
    if (mQuadBatch)
        mQuadBatch->dispose();
    DisplayObjectContainer::dispose();
}

// A flattened object is drawn from stored contents, so a pending change has to be built before
// they are captured.
void TextField::onFlatten()
{
    if (mRequiresRedraw)
        redrawContents();
}

void TextField::render(core::RenderSupport& support, double parentAlpha)
{
    if (mRequiresRedraw) {
        // The change was marked when it was made and is drawn now: rebuilding the contents
        // for this very frame is no new change.
        const bool marked = takeStageChanged();
        redrawContents();
        // Discards a mark left by the rebuild itself; the one that was there before is put back
        // below.
        takeStageChanged();
        if (marked)
            markStageChanged();
    }
    DisplayObjectContainer::render(support, parentAlpha);
}

// Forces platform text even if a bitmap font is registered under the current name, and redraws at
// once. Setting the same font name again does not undo this, since setFontName returns early; a
// different name does.
void TextField::redrawUnBitmapFontTextField()
{
    mIsRenderedText = true;
    markStageChanged();
    redrawContents();
}

// Builds the contents whether or not the field is marked; the other callers test mRequiresRedraw
// first. The mark is cleared only after success.
void TextField::redrawContents()
{
    if (mIsRenderedText)
        createRenderedContents();
    else if (!createComposedContents())
        return;
    mRequiresRedraw = false;
}

runtime::text::TextField& TextField::nativeTextField()
{
    // One platform field serves every text field; kept for the life of the process.
    static auto* field = new Ref<runtime::text::TextField>(runtime::make<runtime::text::TextField>());
    return **field;
}

void TextField::createRenderedContents()
{
    if (mQuadBatch) {
        mQuadBatch->removeFromParent(true);
        mQuadBatch.reset();
    }

    // Works in device pixels: at a scale of 2, a 100 x 30 field with size 12 is drawn as 200 x 60
    // with size 24, and the texture is created with that scale to show at the original size.
    const double scale = core::Engine::currentContentScaleFactor();
    const double width = mHitArea->width() * scale;
    const double height = mHitArea->height() * scale;

    auto format = runtime::make<runtime::text::TextFormat>(mFontName, mFontSize * scale, mColor, mBold, mItalic,
        mUnderline, nullptr, nullptr, mHAlign);
    format->setKerning(mKerning);

    runtime::text::TextField& field = nativeTextField();
    // The field is shared, so everything the drawing depends on is set again here. The default
    // format comes before the text because it applies to text set after it.
    field.setDefaultTextFormat(format);
    field.setWidth(width);
    field.setHeight(height);
    field.setAntiAliasType("advanced");
    field.setSelectable(false);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setText(mText);
    field.setEmbedFonts(false);

    if (mAutoScale)
        autoScaleNativeTextField(field);

    const double textWidth = field.textWidth();
    const double textHeight = field.textHeight();

    // Used only for mTextBounds: the format already carries mHAlign, so the platform field aligns
    // the lines itself and the drawing matrix has no horizontal shift.
    double xOffset = 0;
    if (mHAlign == HAlign::LEFT)
        xOffset = 2;
    else if (mHAlign == HAlign::CENTER)
        xOffset = (width - textWidth) * 0.5;
    else if (mHAlign == HAlign::RIGHT)
        xOffset = width - textWidth - 2;

    // Vertical alignment is done by shifting the drawing. With height 60 and text height 20,
    // center gives 20; the matrix moves by 18 and the gutter adds the other 2.
    double yOffset = 0;
    if (mVAlign == VAlign::TOP)
        yOffset = 2;
    else if (mVAlign == VAlign::CENTER)
        yOffset = (height - textHeight) * 0.5;
    else if (mVAlign == VAlign::BOTTOM)
        yOffset = height - textHeight - 2;

    int32_t bitmapWidth = runtime::ecma::toInt32(width);
    int32_t bitmapHeight = runtime::ecma::toInt32(height);
    clampBitmapSize(bitmapWidth, bitmapHeight);
    auto bitmapData = runtime::make<runtime::display::BitmapData>(bitmapWidth, bitmapHeight, true, 0x0);
    // The platform field keeps a 2-pixel gutter above its first line.
    const runtime::geom::Matrix matrix(1, 0, 0, 1, 0, runtime::ecma::toInt32(yOffset) - 2);
    bitmapData->draw(field, &matrix);
    field.setText("");

    // Back from device pixels to the field's own units.
    mTextBounds = Rectangle(xOffset / scale, yOffset / scale, textWidth / scale, textHeight / scale);

    Ref<textures::Texture> texture = textures::Texture::fromBitmapData(bitmapData, false, false, scale);
    if (!mImage) {
        mImage = runtime::make<display::Image>(texture);
        mImage->setTouchable(false);
        addChild(mImage);
    } else {
        // Each redraw brings a new texture. The old one has to be released before setTexture,
        // while the image still leads to it.
        mImage->texture()->dispose();
        mImage->setTexture(texture);
        mImage->readjustSize();
    }
}

// Lowers the size point by point in two passes, first for the widest unbreakable run and then for
// the wrapped text. The second pass goes on from the size the first one reached.
void TextField::autoScaleNativeTextField(runtime::text::TextField& textField)
{
    double size = textField.defaultTextFormat()->size().toNumber();
    std::optional<double> applied;
    // The 4 pixels are the platform field's gutter, 2 on each side.
    const int32_t maxWidth = runtime::ecma::toInt32(textField.width() - 4);
    const int32_t maxHeight = runtime::ecma::toInt32(textField.height() - 4);
    auto shrinkWhile = [&](auto&& tooLarge) {
        while (tooLarge()) {
            // Written so that a NaN or infinite size stops too instead of looping for ever.
            if (!(size > 4) || size - 1 == size)
                break;
            Ref<runtime::text::TextFormat> format = textField.defaultTextFormat();
            applied = size;
            // Applies the current size and leaves one point less for the next round: from 12 the
            // rounds apply 12, 11, 10. Whole sizes end at 5, because 4 stops the loop.
            format->setSize(size--);
            textField.setTextFormat(format, -1, -1);
        }
    };

    // Wrapping breaks a number or a word that is wider than the line: the field first
    // shrinks until the widest of them fits, and only then wraps between them.
    const std::string text = textField.text();
    textField.setWordWrap(false);
    textField.setText(unbreakableRuns(text));
    shrinkWhile([&] { return textField.textWidth() > maxWidth; });
    textField.setWordWrap(true);
    textField.setText(text);
    // Setting the text again brings back the default format, so the size found for the runs has to
    // be applied once more.
    if (applied) {
        Ref<runtime::text::TextFormat> format = textField.defaultTextFormat();
        format->setSize(*applied);
        textField.setTextFormat(format, -1, -1);
    }
    shrinkWhile([&] { return textField.textWidth() > maxWidth || textField.textHeight() > maxHeight; });
}

// Returns false only when the font is not registered, which leaves the field marked. Too many
// glyphs still count as done, so the same text is not tried again every frame.
bool TextField::createComposedContents()
{
    if (mImage) {
        mImage->removeFromParent(true);
        mImage.reset();
    }
    if (!mQuadBatch) {
        mQuadBatch = runtime::make<display::QuadBatch>();
        mQuadBatch->setTouchable(false);
        addChild(mQuadBatch);
    } else {
        // The batch is kept between redraws and only emptied, or the new quads would join the old
        // ones.
        mQuadBatch->reset();
    }

    Ref<BitmapFont> bitmapFont = getBitmapFont(mFontName);
    if (!bitmapFont) {
        // Unregistered since the field chose it: show nothing and say so once, instead of
        // failing every frame. The field stays marked, so the font is looked up again.
        if (!mMissingFontReported)
            runtime::trace("[Engine] Bitmap font not registered: " + mFontName);
        mMissingFontReported = true;
        mTextBounds.reset();
        return false;
    }
    mMissingFontReported = false;
    // Bitmap text is not measured here; textBounds does it when asked.
    mTextBounds.reset();
    try {
        bitmapFont->fillQuadBatch(*mQuadBatch, mHitArea->width(), mHitArea->height(), mText, mFontSize, mColor,
            mHAlign, mVAlign, mAutoScale, mKerning);
    } catch (const runtime::ArgumentError& e) {
        // Too many glyphs: raised from the render it would abandon every frame the rest of
        // the frame's drawing. Said once per change; the field shows nothing.
        runtime::trace(std::string("[Engine] ") + e.what());
        mQuadBatch->reset();
    }
    return true;
}

// Fits the four lines to the box. Their roles follow from the child order alone, top, right,
// bottom, left, and the cast relies on setBorder adding nothing but quads.
void TextField::updateBorder()
{
    if (!mBorder)
        return;
    const double width = mHitArea->width();
    const double height = mHitArea->height();
    auto top = mBorder->getChildAt(0);
    auto right = mBorder->getChildAt(1);
    auto bottom = mBorder->getChildAt(2);
    auto left = mBorder->getChildAt(3);
    top->setWidth(width);
    top->setHeight(1);
    right->setWidth(1);
    right->setHeight(height);
    // Keeps the line inside the box: at width 100 it covers 99 to 100.
    right->setX(width - 1);
    bottom->setWidth(width);
    bottom->setHeight(1);
    bottom->setY(height - 1);
    left->setWidth(1);
    left->setHeight(height);
    for (const auto& line : { top, right, bottom, left })
        static_cast<display::Quad&>(*line).setColor(mColor);
}

Rectangle TextField::textBounds()
{
    if (mRequiresRedraw)
        redrawContents();
    // Platform text stored its bounds while drawing. Bitmap text is measured on the first request,
    // in the batch's own coordinates, and kept until the next redraw.
    if (!mTextBounds)
        mTextBounds = mQuadBatch ? mQuadBatch->getBounds(mQuadBatch.get()) : Rectangle();
    return *mTextBounds;
}

// Reports the box, not the drawn text, so neither short nor overflowing text changes the field's
// size.
Rectangle TextField::getBounds(display::DisplayObject* targetSpace)
{
    return mHitArea->getBounds(targetSpace);
}

// Resizes the box instead of scaling the contents, so the text is laid out anew at its own size.
void TextField::setWidth(double value)
{
    mHitArea->setWidth(value);
    markForRedraw();
    updateBorder();
}

void TextField::setHeight(double value)
{
    mHitArea->setHeight(value);
    markForRedraw();
    updateBorder();
}

void TextField::setText(std::string_view value)
{
    // An unchanged text costs no redraw; most setters below make the same test.
    if (mText == value)
        return;
    mText.assign(value);
    markForRedraw();
}

void TextField::setFontName(std::string_view value)
{
    if (mFontName == value)
        return;
    // The mini font is registered on first use, under the name its descriptor gives, which has to
    // equal MINI for the lookup below to find it.
    if (value == BitmapFont::MINI && !getBitmapFont(value))
        registerBitmapFont(runtime::make<BitmapFont>());
    mFontName.assign(value);
    markForRedraw();
    mMissingFontReported = false;
    // Decided here and not again at redraw: a font registered after a field took its name is not
    // picked up, because setting the same name returns early. Register fonts first.
    mIsRenderedText = getBitmapFont(value) == nullptr;
}

void TextField::setFontSize(double value)
{
    if (mFontSize == value)
        return;
    mFontSize = value;
    markForRedraw();
}

void TextField::setColor(uint32_t value)
{
    if (mColor == value)
        return;
    mColor = value;
    // The border shares the text color and is recolored at once, without waiting for the redraw.
    updateBorder();
    markForRedraw();
}

void TextField::setHAlign(std::string_view value)
{
    // Checked before anything is stored, so a refused value leaves the field as it was.
    if (!HAlign::isValid(value))
        throw runtime::ArgumentError("Invalid horizontal align: " + std::string(value));
    if (mHAlign == value)
        return;
    mHAlign.assign(value);
    markForRedraw();
}

void TextField::setVAlign(std::string_view value)
{
    if (!VAlign::isValid(value))
        throw runtime::ArgumentError("Invalid vertical align: " + std::string(value));
    if (mVAlign == value)
        return;
    mVAlign.assign(value);
    markForRedraw();
}

void TextField::setBorder(bool value)
{
    if (value && !mBorder) {
        mBorder = runtime::make<display::Sprite>();
        addChild(mBorder);
        // Four equal placeholders; updateBorder gives each its side, size and color by its index.
        for (int i = 0; i < 4; ++i)
            mBorder->addChild(runtime::make<display::Quad>(1.0, 1.0, 0xFFFFFF, true));
        updateBorder();
    } else if (!value && mBorder) {
        mBorder->removeFromParent(true);
        mBorder.reset();
    }
}

void TextField::setBold(bool value)
{
    if (mBold == value)
        return;
    mBold = value;
    markForRedraw();
}

void TextField::setItalic(bool value)
{
    if (mItalic == value)
        return;
    mItalic = value;
    markForRedraw();
}

void TextField::setUnderline(bool value)
{
    if (mUnderline == value)
        return;
    mUnderline = value;
    markForRedraw();
}

void TextField::setKerning(bool value)
{
    if (mKerning == value)
        return;
    mKerning = value;
    markForRedraw();
}

void TextField::setAutoScale(bool value)
{
    if (mAutoScale == value)
        return;
    mAutoScale = value;
    markForRedraw();
}

void TextField::setNativeFilters(const runtime::Value& value)
{
    // Allowed only while the field uses platform text, so the font name has to be set first.
    if (!mIsRenderedText)
        throw runtime::Error("The TextField.nativeFilters property cannot be used on Bitmap fonts.");
    // A list is stored as a new array, so the caller's later changes to its own list do not reach
    // the field.
    mNativeFilters = value.isArray() ? runtime::Value::newArray(value.asArray()) : value;
    markForRedraw();
}

// Without a name the font's own name is the key, and the key used is returned. An earlier font
// under that key is replaced but not disposed; fields already drawing with bitmap fonts find the
// new one at their next redraw.
std::string TextField::registerBitmapFont(const Ref<BitmapFont>& bitmapFont, std::string_view name)
{
    std::string key = name.empty() ? bitmapFont->name() : std::string(name);
    bitmapFonts().fonts[key] = bitmapFont;
    return key;
}

void TextField::unregisterBitmapFont(std::string_view name, bool dispose)
{
    auto& fonts = bitmapFonts().fonts;
    auto it = fonts.find(name);
    if (it == fonts.end())
        return;
    // Comes before the erase, which may drop the last reference to the font.
    if (dispose && it->second)
        it->second->dispose();
    fonts.erase(it);
}

// Null for an unknown name, which setFontName takes as the sign to use platform text.
Ref<BitmapFont> TextField::getBitmapFont(std::string_view name)
{
    auto& fonts = bitmapFonts().fonts;
    auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second;
}

}
