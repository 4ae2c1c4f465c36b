/*
 * Lays out a string glyph by glyph from a bitmap font and copies the glyphs into one quad batch.
 * draw() first has truncationCut() fill _units and find where to shorten it, then layoutText()
 * walks those units and places them; measureText() runs the same walk without placing. With word
 * wrap or an alignment other than left, glyphs wait in a shared buffer until their word or line is
 * settled, and addBufferToBatch() then sends them on. The setters only mark what is invalid, and
 * the batch is rebuilt in the next draw().
 */
#include "toolkit/controls/text/BitmapFontTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Stage.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/BitmapFont.h"
#include "runtime/Ecma.h"
#include "runtime/Log.h"
#include "runtime/Strings.h"
#include "toolkit/text/BitmapFontTextFormat.h"

namespace toolkit::controls::text {

using engine::text::BitmapChar;
using engine::text::BitmapFont;
using runtime::ecma::mathRound;
using runtime::geom::Point;

namespace {

// UTF-16 units run from 0 to 65535, so -1 cannot be mistaken for a character.
constexpr int32_t NO_CODE = -1;

// A glyph and where, at which scale, it is to be drawn, in the renderer's coordinates.
struct CharLocation {
    // Not owning: the font has to keep the glyph alive until the buffer is emptied. Records are
    // reused, so layoutText() overwrites all four fields each time it takes one.
    BitmapChar* glyph = nullptr;
    double scale = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
};

using LocationList = std::vector<std::unique_ptr<CharLocation>>;

// Shared by all renderers: a draw runs to completion without reaching another renderer,
// and every placing walk ends with the buffer committed, so their contents never mix.
LocationList& CHARACTER_BUFFER()
{
    static LocationList buffer;
    return buffer;
}

// Spent records wait here for reuse. A new one is made only when the pool is empty, so the number
// of records settles at the longest run of glyphs ever buffered at once. No lock guards pool or
// buffer, so layout must stay on one thread.
LocationList& CHAR_LOCATION_POOL()
{
    static LocationList pool;
    return pool;
}

// The one image through which every glyph is copied into a batch. Kept for the life of
// the program and never destroyed, so that no GPU resource is released after the end.
runtime::Ref<engine::display::Image>& HELPER_IMAGE()
{
    static auto* image = new runtime::Ref<engine::display::Image>();
    return *image;
}

bool isWhitespace(int32_t code)
{
    // Line breaks are not included, as layoutText() handles them before it asks. NO_CODE yields
    // false, so the first glyph of a line does not count as following a space.
    return code == BitmapFontTextRenderer::CHARACTER_ID_SPACE || code == BitmapFontTextRenderer::CHARACTER_ID_TAB;
}

// The terms every walk computes from the format in force.
struct Terms {
    // Members are initialized in the order they are declared and lineHeight is computed from
    // scale, so scale must stay above it.
    BitmapFont* font;
    double scale;
    double lineHeight;
    double letterSpacing;
    bool kerning;

    // The format must have a font; callers check with hasFont() first. A size of NaN means the
    // font's own size. A 32 unit font with line height 40 shown at size 24 gets scale 0.75 and
    // line height 30. Letter spacing is taken as given, without the scale.
    explicit Terms(const toolkit::text::BitmapFontTextFormat& format)
        : font(format.font.get()),
          scale(std::isnan(format.size) ? 1.0 : format.size / format.font->size()),
          lineHeight(format.font->lineHeight() * scale),
          letterSpacing(format.letterSpacing),
          kerning(format.isKerningEnabled)
    {
    }
};

// A format whose font was taken away after construction draws and measures like none.
bool hasFont(const runtime::Ref<toolkit::text::BitmapFontTextFormat>& format)
{
    return format && format->font;
}

void traceMissing(int32_t code, const BitmapFont& font)
{
    runtime::trace("Missing character " + runtime::str::fromCharCode(static_cast<uint32_t>(code)) + " in font "
        + font.name() + ".");
}

}

BitmapFontTextRenderer::BitmapFontTextRenderer()
{
    _isQuickHitAreaEnabled = true;
}

// --- properties -----------------------------------------------------------------------

void BitmapFontTextRenderer::setTextFormat(const Format& value) { setInvalidating(_textFormat, value, INVALIDATION_FLAG_STYLES); }

void BitmapFontTextRenderer::setDisabledTextFormat(const Format& value) { setInvalidating(_disabledTextFormat, value, INVALIDATION_FLAG_STYLES); }

void BitmapFontTextRenderer::setText(std::string_view value)
{
    // Equal text leaves the renderer valid, so a recycled label that gets the same string again
    // causes no new layout.
    if (_text == value)
        return;
    _text.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

void BitmapFontTextRenderer::setSmoothing(std::string_view value)
{
    if (_smoothing == value)
        return;
    _smoothing.assign(value);
    invalidate(INVALIDATION_FLAG_STYLES);
}

void BitmapFontTextRenderer::setWordWrap(bool value) { setInvalidating(_wordWrap, value, INVALIDATION_FLAG_STYLES); }

void BitmapFontTextRenderer::setSnapToPixels(bool value) { setInvalidating(_snapToPixels, value, INVALIDATION_FLAG_STYLES); }

void BitmapFontTextRenderer::setTruncationText(std::string_view value)
{
    if (_truncationText == value)
        return;
    _truncationText.assign(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

// Works from _textFormat rather than the format in force, so the disabled format has no effect on
// it. A baseline of 28 in a 32 unit font shown at size 24 comes out as 21.
double BitmapFontTextRenderer::baseline()
{
    if (!hasFont(_textFormat))
        return 0;
    const BitmapFont& font = *_textFormat->font;
    const double scale = std::isnan(_textFormat->size) ? 1.0 : _textFormat->size / font.size();
    return font.baseline() * scale;
}

Point BitmapFontTextRenderer::measureText(Point* result)
{
    // The format in force may be stale when a measurement comes before the next draw. The flags
    // are left set, so draw() still does its own work.
    if (isInvalid(INVALIDATION_FLAG_STYLES) || isInvalid(INVALIDATION_FLAG_STATE))
        refreshTextFormat();
    Point size(0, 0);
    if (hasFont(currentTextFormat) && !_text.empty()) {
        // _units is scratch space shared with truncationCut(), so a cut found earlier no longer
        // belongs to its contents after this call. The whole text is measured, without truncation.
        _units.clear();
        runtime::str::appendUtf16(_text, _units);
        size = layoutText(_units, false);
    }
    if (result)
        *result = size;
    return size;
}

// --- drawing --------------------------------------------------------------------------

void BitmapFontTextRenderer::initialize()
{
    _characterBatch = runtime::make<engine::display::QuadBatch>();
    _characterBatch->setTouchable(false);
    addChild(_characterBatch);
}

void BitmapFontTextRenderer::refreshTextFormat()
{
    // The disabled format applies only when the renderer is disabled and such a format was set.
    // The result can be null, which hasFont() catches before layout.
    currentTextFormat = !_isEnabled && _disabledTextFormat ? _disabledTextFormat : _textFormat;
}

double BitmapFontTextRenderer::maxLineWidth() const
{
    // A width set explicitly wins over the maximum. If the result is infinite, no glyph can pass
    // the limit and lines end only at line breaks.
    return std::isnan(explicitWidth) ? _maxWidth : explicitWidth;
}

void BitmapFontTextRenderer::draw()
{
    const bool dataInvalid = isInvalid(INVALIDATION_FLAG_DATA);
    const bool stylesInvalid = isInvalid(INVALIDATION_FLAG_STYLES);
    const bool sizeInvalid = isInvalid(INVALIDATION_FLAG_SIZE);
    const bool stateInvalid = isInvalid(INVALIDATION_FLAG_STATE);
    if (stylesInvalid || stateInvalid)
        refreshTextFormat();
    // A change of state alone only chooses the format; the quads wait for a rebuild.
    if (!dataInvalid && !stylesInvalid && !sizeInvalid)
        return;
    // Must come before the test for empty text, or the old glyphs would stay visible once the text
    // is cleared.
    _characterBatch->reset();
    if (!hasFont(currentTextFormat) || _text.empty()) {
        setSizeInternal(0, 0, false);
        return;
    }
    // Needs the font just checked. It also fills _units with the whole text when nothing is cut,
    // and the layout below relies on that.
    const size_t cut = truncationCut();
    if (cut != std::u16string::npos) {
        // Keeps the units before the cut: "abcdef" with a cut of 3 and "..." as truncation text
        // becomes "abc...".
        _units.resize(cut);
        runtime::str::appendUtf16(_truncationText, _units);
    }
    // Reached when the cut is 0 and the truncation text is empty. The renderer still takes the
    // height of one line, and the width is what endLine would give for an empty line: a letter
    // spacing of -2 makes it 2.
    if (_units.empty()) {
        const Terms terms(*currentTextFormat);
        setSizeInternal(std::max(0.0, -terms.letterSpacing), terms.lineHeight, false);
        return;
    }
    const Point size = layoutText(_units, true);
    setSizeInternal(size.x, size.y, false);
}

// Measuring and placing share this one walk so that the reported size agrees with what is drawn.
// The caller must have checked that the format has a font.
Point BitmapFontTextRenderer::layoutText(std::u16string_view text, bool place)
{
    const Terms terms(*currentTextFormat);
    BitmapFont& font = *terms.font;
    const double lineWidth = maxLineWidth();
    const bool isAligned = currentTextFormat->align != "left";
    // Wrapping may still move a word to the next line, and alignment needs the finished line's
    // width, so in both cases glyphs cannot go to the batch at once. Unwrapped left-aligned text
    // skips the buffer.
    const bool buffered = place && (_wordWrap || isAligned);
    LocationList& buffer = CHARACTER_BUFFER();
    LocationList& pool = CHAR_LOCATION_POOL();
    if (place)
        buffer.clear();

    double x = 0;
    double y = 0;
    double widest = 0;
    int32_t previousCode = NO_CODE;
    // wordStartX is where the current word begins, and trailingWhitespaceWidth is the width of the
    // blanks just before it. Their difference is the width of the line if it breaks ahead of that
    // word.
    double wordStartX = 0;
    double trailingWhitespaceWidth = 0;
    int32_t wordsOnLine = 0;
    // Number of buffered glyphs since the current word began. It serves as the skipCount that
    // keeps this word out of the line being finished.
    int32_t wordGlyphs = 0;

    // Spacing is added after each glyph, so the last one is taken off again: three glyphs of 10
    // with spacing 2 reach x = 36 and give a width of 34. The clamp keeps an empty line from
    // getting a negative width.
    auto endLine = [&] {
        x = std::max(0.0, x - terms.letterSpacing);
        if (buffered) {
            alignBuffer(lineWidth, x, 0);
            addBufferToBatch(0);
        }
        widest = std::max(widest, x);
    };

    for (const char16_t unit : text) {
        const int32_t code = unit;
        if (code == CHARACTER_ID_LINE_FEED || code == CHARACTER_ID_CARRIAGE_RETURN) {
            endLine();
            // The first glyph of the new line must not be kerned against the last one of the line
            // before.
            previousCode = NO_CODE;
            x = 0;
            y += terms.lineHeight;
            wordStartX = 0;
            wordsOnLine = 0;
            wordGlyphs = 0;
            trailingWhitespaceWidth = 0;
            continue;
        }
        const runtime::Ref<BitmapChar> glyph = font.getChar(code);
        // A missing glyph takes no room and leaves previousCode alone, so the next glyph is kerned
        // against the last one that was found.
        if (!glyph) {
            traceMissing(code, font);
            continue;
        }
        // Kerning amounts are font units, never scaled.
        if (terms.kerning && previousCode != NO_CODE)
            x += glyph->getKerning(previousCode);
        const double advance = glyph->xAdvance() * terms.scale;

        if (_wordWrap) {
            if (isWhitespace(code)) {
                // Adds up a run of blanks and starts afresh after a word: two spaces of width 5
                // give 5, then 10.
                trailingWhitespaceWidth = advance + (isWhitespace(previousCode) ? trailingWhitespaceWidth : 0);
            } else if (isWhitespace(previousCode)) {
                // A word starts here, so the line now has a place to break in front of it. The
                // count is what allows the overflow test below to act.
                ++wordsOnLine;
                wordStartX = x;
                wordGlyphs = 0;
                // The words before this one can no longer move, so left-aligned text commits them
                // now. Aligned text has to wait until the line's width is known.
                if (buffered && !isAligned)
                    addBufferToBatch(0);
            }
            // A word is never broken: the first word of a line overflows it.
            if (wordsOnLine > 0 && x + advance > lineWidth) {
                // For aligned text the finished line is trimmed, aligned and committed first,
                // leaving only the current word in the buffer. For left-aligned text that is
                // already so, since earlier words were committed when this one began.
                if (buffered) {
                    if (isAligned) {
                        trimBuffer(wordGlyphs);
                        alignBuffer(lineWidth, wordStartX - trailingWhitespaceWidth, wordGlyphs);
                        addBufferToBatch(wordGlyphs);
                    }
                    // With a line width of 100 and a word whose glyphs stand at 70, 80 and 90, a
                    // further glyph of 10 would reach 110. The three move to 0, 10 and 20 one line
                    // down, and x goes from 100 to 30. If a space of 5 came before the word, the
                    // line left behind is 65 wide.
                    moveBufferedCharacters(-wordStartX, terms.lineHeight, 0);
                }
                widest = std::max(widest, wordStartX - trailingWhitespaceWidth);
                wordsOnLine = 0;
                // The moved glyphs need no count: no break can follow until another word starts,
                // and that sets the count to 0 anyway.
                wordGlyphs = 0;
                x -= wordStartX;
                y += terms.lineHeight;
                wordStartX = 0;
                trailingWhitespaceWidth = 0;
            }
        }

        if (buffered) {
            std::unique_ptr<CharLocation> location;
            if (pool.empty()) {
                location = std::make_unique<CharLocation>();
            } else {
                location = std::move(pool.back());
                pool.pop_back();
            }
            location->glyph = glyph.get();
            location->x = x + glyph->xOffset() * terms.scale;
            location->y = y + glyph->yOffset() * terms.scale;
            location->scale = terms.scale;
            buffer.push_back(std::move(location));
            ++wordGlyphs;
        } else if (place) {
            addCharacterToBatch(*glyph, x + glyph->xOffset() * terms.scale, y + glyph->yOffset() * terms.scale,
                terms.scale);
        }
        x += advance + terms.letterSpacing;
        previousCode = code;
    }
    // The last line has no line break to end it. This also empties the buffer, as the shared
    // storage requires.
    endLine();
    // y is the top of the last line, so its height is still to be added: two lines of 30 give 60.
    return Point(widest, y + terms.lineHeight);
}

// --- the glyph buffer -----------------------------------------------------------------

void BitmapFontTextRenderer::moveBufferedCharacters(double xOffset, double yOffset, int32_t skipCount)
{
    LocationList& buffer = CHARACTER_BUFFER();
    // skipCount counts from the end, so the glyphs of the word still in progress stay put. Signed
    // arithmetic makes a skipCount above the buffer's size a negative count, and the loop then
    // does nothing.
    const auto count = static_cast<int64_t>(buffer.size()) - skipCount;
    for (int64_t i = 0; i < count; ++i) {
        buffer[i]->x += xOffset;
        buffer[i]->y += yOffset;
    }
}

// In a width of 200, a line of 150 moves right by 25 when centered and by 50 when right-aligned. A
// line wider than the limit gets a negative offset and sticks out on the left. Other values of
// align move nothing.
void BitmapFontTextRenderer::alignBuffer(double maxLineWidth, double currentLineWidth, int32_t skipCount)
{
    const std::string& align = currentTextFormat->align;
    double offset = 0;
    if (align == "center")
        offset = (maxLineWidth - currentLineWidth) * 0.5;
    else if (align == "right")
        offset = maxLineWidth - currentLineWidth;
    // Without a finite line width there is nothing to align within; glyphs at an infinite
    // offset would only disappear.
    if (offset != 0 && std::isfinite(offset))
        moveBufferedCharacters(offset, 0, skipCount);
}

// Drops the blanks at the end of a finished line so that they are not drawn. For a, b, space,
// space, c, d and a skipCount of 2, last is 3 and first goes back from 4 to 2, so the two spaces
// go to the pool and c and d close up behind b.
void BitmapFontTextRenderer::trimBuffer(int32_t skipCount)
{
    LocationList& buffer = CHARACTER_BUFFER();
    const auto last = static_cast<int64_t>(buffer.size()) - skipCount - 1;
    int64_t first = last + 1;
    while (first - 1 >= 0 && isWhitespace(buffer[first - 1]->glyph->charID()))
        --first;
    if (first > last)
        return;
    LocationList& pool = CHAR_LOCATION_POOL();
    for (int64_t i = first; i <= last; ++i)
        pool.push_back(std::move(buffer[i]));
    buffer.erase(buffer.begin() + first, buffer.begin() + last + 1);
}

// Commits from the front and keeps the last skipCount glyphs, which then move up to the start of
// the buffer. Their records stay in order, as later calls again count the current word from the
// end.
void BitmapFontTextRenderer::addBufferToBatch(int32_t skipCount)
{
    LocationList& buffer = CHARACTER_BUFFER();
    LocationList& pool = CHAR_LOCATION_POOL();
    const auto count = static_cast<int64_t>(buffer.size()) - skipCount;
    if (count <= 0)
        return;
    for (int64_t i = 0; i < count; ++i) {
        CharLocation& location = *buffer[i];
        addCharacterToBatch(*location.glyph, location.x, location.y, location.scale);
        pool.push_back(std::move(buffer[i]));
    }
    buffer.erase(buffer.begin(), buffer.begin() + count);
}

void BitmapFontTextRenderer::addCharacterToBatch(BitmapChar& charData, double x, double y, double scale)
{
    auto& image = HELPER_IMAGE();
    if (image) {
        // The image still has the size of the glyph before it, so it must be readjusted after each
        // change of texture.
        image->setTexture(charData.texture());
        image->readjustSize();
    } else {
        image = runtime::make<engine::display::Image>(charData.texture());
    }
    image->setScaleY(scale);
    image->setScaleX(scale);
    image->setX(x);
    image->setY(y);
    // Color and smoothing are read while glyphs are placed, so a change shows only after a
    // rebuild. Their setters mark the styles invalid to bring one about.
    image->setColor(currentTextFormat->color);
    image->setSmoothing(_smoothing);
    _characterBatch->addImage(*image, 1.0);
}

// --- truncation -----------------------------------------------------------------------

std::string BitmapFontTextRenderer::getTruncatedText()
{
    const size_t cut = truncationCut();
    if (cut == std::u16string::npos)
        return _text;
    // Relies on truncationCut() having just left the whole text in _units. The cut counts UTF-16
    // units, so it must be applied there and not to the bytes of _text.
    return runtime::str::fromUtf16(std::u16string_view(_units).substr(0, cut)) + _truncationText;
}

// Returns how many leading units to keep before the truncation text, or FITS. With glyphs and dots
// of 10, no spacing and a limit of 45, "abcdef" overflows at index 4 with x = 50. Three dots raise
// x to 80, and going back removes e, d, c and b until 40 fits, so the result is 1 and the text
// shown is "a...".
size_t BitmapFontTextRenderer::truncationCut()
{
    // Text is laid out in UTF-16 units; the buffers keep their storage, so relayout while a
    // list recycles its labels allocates nothing.
    _units.clear();
    runtime::str::appendUtf16(_text, _units);
    // Cannot be confused with a real cut, which is at most the index of a unit in the text.
    constexpr size_t FITS = std::u16string::npos;
    if (_text.empty())
        return FITS;
    if (std::isinf(_maxWidth) && _maxWidth > 0)
        return FITS;
    // Wrapped text goes on to another line instead of being shortened. Text with line breaks of
    // its own is left whole as well.
    if (_wordWrap)
        return FITS;
    const std::u16string& units = _units;
    if (units.find(u'\n') != std::u16string::npos || units.find(u'\r') != std::u16string::npos)
        return FITS;

    const Terms terms(*currentTextFormat);
    BitmapFont& font = *terms.font;
    auto kerningOf = [&](const BitmapChar& glyph, int32_t previous) {
        return terms.kerning && previous != NO_CODE ? glyph.getKerning(previous) : 0.0;
    };

    double x = 0;
    int32_t previous = NO_CODE;
    size_t stop = units.size();
    for (size_t i = 0; i < units.size(); ++i) {
        const int32_t code = units[i];
        const runtime::Ref<BitmapChar> glyph = font.getChar(code);
        // Skipped without a trace, unlike in layoutText(), which reports the missing characters of
        // the text it lays out.
        if (!glyph)
            continue;
        x += kerningOf(*glyph, previous) + glyph->xAdvance() * terms.scale;
        if (x > _maxWidth) {
            stop = i;
            break;
        }
        // Added only after the test, because the last glyph on a line needs no spacing behind it
        // to fit.
        x += terms.letterSpacing;
        previous = code;
    }
    if (stop == units.size())
        return FITS;

    _truncationUnits.clear();
    runtime::str::appendUtf16(_truncationText, _truncationUnits);
    for (const char16_t unit : _truncationUnits) {
        const int32_t code = unit;
        const runtime::Ref<BitmapChar> glyph = font.getChar(code);
        if (!glyph)
            continue;
        x += terms.letterSpacing + kerningOf(*glyph, previous) + glyph->xAdvance() * terms.scale;
        previous = code;
    }
    x -= terms.letterSpacing;

    // Starts at the glyph that overflowed, since its width is already part of x. The first index
    // that fits keeps the longest beginning of the text. The index is signed so that the loop can
    // end below 0.
    for (int64_t j = static_cast<int64_t>(stop); j >= 0; --j) {
        const int32_t code = units[j];
        const int32_t before = j > 0 ? units[j - 1] : NO_CODE;
        const runtime::Ref<BitmapChar> glyph = font.getChar(code);
        if (!glyph)
            continue;
        x -= terms.letterSpacing + kerningOf(*glyph, before) + glyph->xAdvance() * terms.scale;
        if (x <= _maxWidth)
            return static_cast<size_t>(j);
    }
    // Nothing of the text fits beside the truncation text: it stands alone.
    return 0;
}

void BitmapFontTextRenderer::render(engine::core::RenderSupport& support, double parentAlpha)
{
    if (_characterBatch) {
        if (_snapToPixels) {
            const runtime::geom::Matrix matrix = getTransformationMatrix(stage());
            // Moves the batch by the fraction missing to a whole pixel and leaves the renderer's
            // own position alone: at tx = 10.3 the batch gets x = -0.3, at ty = 7.6 it gets y =
            // 0.4. It is worked out at each render because a parent may have moved without a
            // redraw here.
            _characterBatch->setX(mathRound(matrix.tx) - matrix.tx);
            _characterBatch->setY(mathRound(matrix.ty) - matrix.ty);
        } else {
            // Clears an offset left over from when snapping was on.
            _characterBatch->setY(0);
            _characterBatch->setX(0);
        }
    }
    ToolkitControl::render(support, parentAlpha);
}

const runtime::PropertyTable& BitmapFontTextRenderer::staticPropertyTable()
{
    using runtime::property;
    using R = BitmapFontTextRenderer;
    // The casts in these entries are unchecked, so the table must be used only with objects of
    // this class or its subclasses.
    static const runtime::PropertyEntry entries[] = {
        { "text", [](runtime::Object& o) -> runtime::Value { return static_cast<R&>(o).text(); },
            [](runtime::Object& o, const runtime::Value& v) {
                // Null or undefined becomes empty text here, not the word that toString() might
                // make of it.
                static_cast<R&>(o).setText(v.isNullish() ? std::string() : v.toString());
            } },
        { "textFormat", [](runtime::Object& o) -> runtime::Value { return runtime::Value(static_cast<R&>(o).textFormat()); },
            [](runtime::Object& o, const runtime::Value& v) {
                static_cast<R&>(o).setTextFormat(v.as<toolkit::text::BitmapFontTextFormat>());
            } },
        { "disabledTextFormat",
            [](runtime::Object& o) -> runtime::Value { return runtime::Value(static_cast<R&>(o).disabledTextFormat()); },
            [](runtime::Object& o, const runtime::Value& v) {
                static_cast<R&>(o).setDisabledTextFormat(v.as<toolkit::text::BitmapFontTextFormat>());
            } },
        { "smoothing", [](runtime::Object& o) -> runtime::Value { return static_cast<R&>(o).smoothing(); },
            [](runtime::Object& o, const runtime::Value& v) { static_cast<R&>(o).setSmoothing(v.toString()); } },
        property<&R::wordWrap, &R::setWordWrap>("wordWrap"),
        property<&R::snapToPixels, &R::setSnapToPixels>("snapToPixels"),
        { "truncationText", [](runtime::Object& o) -> runtime::Value { return static_cast<R&>(o).truncationText(); },
            [](runtime::Object& o, const runtime::Value& v) { static_cast<R&>(o).setTruncationText(v.toString()); } },
    };
    // Links to the base class's table, so only the properties added here are listed. The entries
    // are static because the table outlives this call.
    static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
    return table;
}

}
