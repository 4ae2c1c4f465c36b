/*
 * Keeps styled, editable text in step across three forms and turns it into pixels. The UTF-8
 * string, its UTF-16 units and one style index per unit change together, the indices pointing into
 * a shared list of styles. A change to text, format, box or selection clears a flag; the next
 * measurement, hit test or drawing goes through ensureLayout, which lays out, auto-sizes the box,
 * lays out again if the width moved, and scrolls to the caret. Typed text is filtered before it
 * reaches replaceRange, and edits by typing then raise a change event. Indices count UTF-16 units,
 * so a surrogate pair takes two.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/Errors.h"
#include "runtime/Strings.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/events/KeyboardEvent.h"

namespace runtime::text {

namespace {

// The field draws its text inside a gutter of this many pixels on every side.
constexpr double GUTTER = 2;
constexpr uint32_t SELECTION_COLOR = 0x99C8FF;

constexpr uint32_t KEY_BACKSPACE = 8;
constexpr uint32_t KEY_ENTER = 13;
constexpr uint32_t KEY_END = 35;
constexpr uint32_t KEY_HOME = 36;
constexpr uint32_t KEY_A = 65;
constexpr uint32_t KEY_LEFT = 37;
constexpr uint32_t KEY_RIGHT = 39;
constexpr uint32_t KEY_DELETE = 46;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Joins surrogate pairs into single code points: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600. A surrogate without its partner is passed on unchanged, so the result is never longer
// than the input.
std::u32string codePoints(const std::u16string& units)
{
    std::u32string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (isHighSurrogate(units[i]) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        out += c;
    }
    return out;
}

// Overwrites the half-open rectangle without blending. It does no clipping, so callers must pass
// bounds inside the buffer; an empty or inverted rectangle draws nothing.
void fillRect(uint32_t* px, int stride, int x0, int y0, int x1, int y1, uint32_t argb)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            px[y * stride + x] = argb;
}

// Same bounds rules as fillRect. renderTo relies on inverted rectangles drawing nothing when a
// selected unit or the caret lies wholly outside the clip.
void blendRect(uint32_t* px, int stride, int x0, int y0, int x1, int y1, uint32_t rgb, uint32_t alpha)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            blendPixel(px[y * stride + x], rgb, alpha);
}

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int px(double v) { return static_cast<int>(std::lround(v)); }

}

// The style list starts with one entry, so index 0 is valid even before there is text.
TextField::TextField()
{
    mDefaultStyle.font = "Times New Roman";
    mStyles = { mDefaultStyle };
}

// Drops the styles set on the old text: the list shrinks to the default style and every unit
// points at entry 0. The selection is kept where it still fits; with anchor 2 and caret 8, a new
// text of 5 units leaves 2 and 5.
void TextField::setText(std::string value)
{
    mText = std::move(value);
    mUnits = str::toUtf16(mText);
    mStyles = { mDefaultStyle };
    mStyleOf.assign(mUnits.size(), 0);
    int32_t n = length();
    mAnchor = std::min(mAnchor, n);
    mCaret = std::min(mCaret, n);
    invalidate();
}

// The added units take the style of the last existing unit, not the default one. The text only
// grows, so the selection needs no clamping.
void TextField::appendText(std::string_view value)
{
    std::u16string added = str::toUtf16(value);
    uint16_t style = mStyleOf.empty() ? 0 : mStyleOf.back();
    mUnits += added;
    mStyleOf.insert(mStyleOf.end(), added.size(), style);
    // Rebuilt from the units, which editing works on, so that both forms hold the same text.
    mText = str::fromUtf16(mUnits);
    invalidate();
}

int32_t TextField::length() const { return static_cast<int32_t>(mUnits.size()); }

Ref<TextFormat> TextField::defaultTextFormat() const { return TextFormat::fromStyle(mDefaultStyle); }

// Text already in the field keeps its look. Only an empty field swaps its style list at once, so
// that its layout follows the new default.
void TextField::setDefaultTextFormat(const Ref<TextFormat>& format)
{
    if (!format)
        throw TypeError("Parameter format must be non-null.", 2007);
    format->applyTo(mDefaultStyle);
    if (mUnits.empty()) {
        mStyles = { mDefaultStyle };
        invalidate();
    }
}

void TextField::setTextFormat(const Ref<TextFormat>& format, int32_t beginIndex, int32_t endIndex)
{
    if (!format)
        throw TypeError("Parameter format must be non-null.", 2007);
    int32_t n = length();
    if (beginIndex == -1 && endIndex == -1) {
        beginIndex = 0;
        endIndex = n;
    } else if (endIndex == -1) {
        // A begin index alone covers one unit: 3 becomes [3, 4). At the end of the text this runs
        // past the last unit and raises the RangeError below, as does -1 for the begin index with
        // a real end index.
        endIndex = beginIndex + 1;
    }
    if (beginIndex < 0 || endIndex > n || beginIndex > endIndex)
        throw RangeError("The supplied index is out of bounds.", 2006);
    for (int32_t k = beginIndex; k < endIndex; ++k) {
        // Works on a copy, because other units may share this list entry and must keep their look.
        // The changed copy is then looked up in the list, and appended only if no equal style
        // exists.
        TextStyle style = mStyles[mStyleOf[k]];
        format->applyTo(style);
        auto found = std::find(mStyles.begin(), mStyles.end(), style);
        if (found == mStyles.end()) {
            mStyles.push_back(style);
            // push_back may move the vector's storage and invalidate iterators, so the position is
            // taken afresh.
            found = mStyles.end() - 1;
        }
        mStyleOf[k] = static_cast<uint16_t>(found - mStyles.begin());
    }
    invalidate();
}

// Starts from the style of the first unit in the range and nulls a compared property as soon as
// another unit differs. An empty field answers with the default format.
Ref<TextFormat> TextField::getTextFormat(int32_t beginIndex, int32_t endIndex) const
{
    if (mUnits.empty())
        return defaultTextFormat();
    int32_t n = length();
    if (beginIndex == -1)
        beginIndex = 0;
    // Unlike in setTextFormat, a begin index alone reaches to the end of the text: 3 in a text of
    // 10 reads [3, 10).
    if (endIndex == -1)
        endIndex = n;
    if (beginIndex < 0 || endIndex > n || beginIndex > endIndex)
        throw RangeError("The supplied index is out of bounds.", 2006);
    // Properties that differ across the range are unset, as the platform reports them.
    TextStyle first = mStyles[mStyleOf[std::min(beginIndex, n - 1)]];
    Ref<TextFormat> format = TextFormat::fromStyle(first);
    for (int32_t k = beginIndex; k < endIndex; ++k) {
        const TextStyle& s = mStyles[mStyleOf[k]];
        if (s.font != first.font)
            format->setFont(nullptr);
        if (s.size != first.size)
            format->setSize(nullptr);
        if (s.color != first.color)
            format->setColor(nullptr);
        if (s.bold != first.bold)
            format->setBold(nullptr);
        if (s.italic != first.italic)
            format->setItalic(nullptr);
        if (s.underline != first.underline)
            format->setUnderline(nullptr);
    }
    return format;
}

// Recolours both the existing text and the default style. The top byte is dropped, so 0xFF112233
// is stored as 0x112233.
void TextField::setTextColor(uint32_t color)
{
    auto format = make<TextFormat>();
    format->setColor(Value(color & 0xFFFFFF));
    // Set directly because setTextFormat changes only the styles of existing units, while
    // textColor() and the caret read the default style.
    mDefaultStyle.color = color & 0xFFFFFF;
    if (!mUnits.empty())
        setTextFormat(format);
    else
        setDefaultTextFormat(format);
}

double TextField::width() const
{
    // Auto-sizing changes the box during layout, so the layout must be current before the box is
    // read.
    ensureLayout();
    return mBoxWidth * scaleX();
}

void TextField::setWidth(double value)
{
    // NaN is the only value unequal to itself; it is ignored and the box stays as it was.
    if (value != value)
        return;
    // The box is kept unscaled: a width of 200 at scale 2 stores 100. At scale 0 the value is
    // stored as given to avoid dividing by zero, and negative results become 0.
    double box = std::max(0.0, scaleX() != 0 ? value / scaleX() : value);
    // The same box lays out the same: a page placing its field every frame changes nothing.
    if (box == mBoxWidth)
        return;
    mBoxWidth = box;
    invalidate();
}

double TextField::height() const
{
    ensureLayout();
    return mBoxHeight * scaleY();
}

void TextField::setHeight(double value)
{
    if (value != value)
        return;
    double box = std::max(0.0, scaleY() != 0 ? value / scaleY() : value);
    if (box == mBoxHeight)
        return;
    mBoxHeight = box;
    invalidate();
}

void TextField::localBounds(double& left, double& top, double& right, double& bottom) const
{
    ensureLayout();
    left = 0;
    top = 0;
    right = mBoxWidth;
    bottom = mBoxHeight;
}

double TextField::textWidth() const
{
    ensureLayout();
    return mLayout.textWidth;
}

double TextField::textHeight() const
{
    ensureLayout();
    return mLayout.textHeight;
}

int32_t TextField::numLines() const
{
    ensureLayout();
    return static_cast<int32_t>(mLayout.lines.size());
}

void TextField::setWordWrap(bool value)
{
    mWordWrap = value;
    invalidate();
}

void TextField::setAutoSize(const std::string& value)
{
    if (value != "none" && value != "left" && value != "center" && value != "right")
        throw ArgumentError("Error #2008: Parameter autoSize must be one of the accepted values.", 2008);
    mAutoSize = value;
    invalidate();
}

void TextField::setDisplayAsPassword(bool value)
{
    mDisplayAsPassword = value;
    invalidate();
}

void TextField::setType(const std::string& value)
{
    if (value != "dynamic" && value != "input")
        throw ArgumentError("Error #2008: Parameter type must be one of the accepted values.", 2008);
    // An input field shows its caret while focused.
    display::setShown(mType, value);
}

// Moving the caret leaves the text alone but still invalidates, because the horizontal scroll is
// brought up to date only by keepCaretVisible at the end of ensureLayout.
void TextField::setSelection(int32_t beginIndex, int32_t endIndex)
{
    int32_t n = length();
    mAnchor = std::clamp(beginIndex, 0, n);
    mCaret = std::clamp(endIndex, 0, n);
    invalidate();
}

void TextField::replaceSelectedText(std::string_view value)
{
    replaceRange(selectionBeginIndex(), selectionEndIndex(), str::toUtf16(value));
}

// The one path for edits by selection or typing; it needs 0 <= begin <= end <= length(). Replacing
// [1, 3) of "abcd" with "X" gives "aXd" and collapses the selection at 2, just after the
// insertion. It raises no change event; the typing methods do that themselves.
void TextField::replaceRange(int32_t begin, int32_t end, const std::u16string& inserted)
{
    // Inserted text continues the style of the unit before it, or at the start that of the first
    // unit. This is read before the erase below, which may remove that first unit.
    uint16_t style = begin > 0 ? mStyleOf[begin - 1] : (!mStyleOf.empty() ? mStyleOf[0] : 0);
    if (mStyleOf.empty()) {
        // With no text left to hold on to, the list is reset so that new text takes the current
        // default format.
        mStyles = { mDefaultStyle };
        style = 0;
    }
    mUnits.replace(begin, end - begin, inserted);
    mStyleOf.erase(mStyleOf.begin() + begin, mStyleOf.begin() + end);
    mStyleOf.insert(mStyleOf.begin() + begin, inserted.size(), style);
    mText = str::fromUtf16(mUnits);
    mAnchor = mCaret = begin + static_cast<int32_t>(inserted.size());
    invalidate();
}

// Brings the layout up to date, and does nothing while it is still valid. It is const because
// measuring and drawing are, hence the mutable layout members.
void TextField::ensureLayout() const
{
    if (mLayoutValid)
        return;
    // One asterisk per unit, not per character, keeps the shown text as long as mStyleOf and lets
    // text indices address the layout directly.
    mShown = mDisplayAsPassword ? std::u16string(mUnits.size(), u'*') : mUnits;
    auto run = [this] {
        // -1 tells the engine not to wrap, so the width is clamped: a box 3 wide would give 3 - 4
        // = -1 and switch wrapping off.
        double wrap = mWordWrap ? std::max(0.0, mBoxWidth - 2 * GUTTER) : -1;
        mLayout = TextEngine::instance().layout(mShown, mStyleOf, mStyles, wrap, mBoxWidth - 2 * GUTTER);
    };
    run();
    double before = mBoxWidth;
    applyAutoSize();
    // Centred and right-aligned lines were placed for the old box width, so a changed width needs
    // a second pass.
    if (mBoxWidth != before)
        run();
    mLayoutValid = true;
    keepCaretVisible();
}

// Fits the box to the finished layout. Fractions are rounded up before the gutters are added: a
// text height of 27.3 gives 28 + 4 = 32. The box is at least as high as the first line.
void TextField::applyAutoSize() const
{
    if (mAutoSize == "none")
        return;
    auto* self = const_cast<TextField*>(this);
    double lineHeight = mLayout.lines.empty() ? 0 : mLayout.lines.front().ascent + mLayout.lines.front().descent;
    self->mBoxHeight = std::ceil(std::max(mLayout.textHeight, lineHeight)) + 2 * GUTTER;
    // When wrapping, the width decides the line breaks, so only the height follows the text.
    if (mWordWrap)
        return;
    double oldWidth = mBoxWidth;
    self->mBoxWidth = std::ceil(mLayout.textWidth) + 2 * GUTTER;
    // Moves the field so that its centre or right edge stays put. A box going from 100 to 60 at
    // scale 1 moves x by 20 for "center" and by 40 for "right"; "left" keeps x.
    if (mAutoSize == "center")
        self->setX(x() + (oldWidth - mBoxWidth) / 2 * scaleX());
    else if (mAutoSize == "right")
        self->setX(x() + (oldWidth - mBoxWidth) * scaleX());
}

// Scrolls sideways by the least amount that shows the caret; wrapped text is not scrolled. It
// reads mLayout directly, since ensureLayout calls it once the layout is ready.
void TextField::keepCaretVisible() const
{
    if (mWordWrap || mLayout.lines.empty()) {
        mScrollH = 0;
        return;
    }
    double caretX = 0;
    if (mCaret < length()) {
        const CharBox& box = mLayout.chars[mCaret];
        // The caret stands at the left edge of the unit it precedes; at the end of the text there
        // is no such unit, so the right edge of the last one is used.
        caretX = mLayout.lines[box.line].x + box.x;
    } else if (!mUnits.empty()) {
        const CharBox& box = mLayout.chars.back();
        caretX = mLayout.lines[box.line].x + box.x + box.advance;
    }
    double visible = mBoxWidth - 2 * GUTTER;
    if (caretX - mScrollH > visible)
        mScrollH = caretX - visible;
    if (caretX < mScrollH)
        mScrollH = caretX;
    // Pulls the scroll back after text was deleted. The extra pixel leaves room for the caret at
    // the end: text 150 wide in 96 visible pixels may scroll up to 55. The inner max keeps the
    // upper bound from falling below 0, which std::clamp requires.
    mScrollH = std::clamp(mScrollH, 0.0, std::max(0.0, mLayout.textWidth - visible + 1));
}

std::optional<geom::Rectangle> TextField::getCharBoundaries(int32_t charIndex) const
{
    ensureLayout();
    if (charIndex < 0 || charIndex >= length())
        return std::nullopt;
    const CharBox& box = mLayout.chars[charIndex];
    const TextLine& line = mLayout.lines[box.line];
    // Subtracting the scroll gives the place where the unit is drawn, so the box can lie outside
    // the field for text scrolled out of view.
    return geom::Rectangle(GUTTER + line.x + box.x - mScrollH, GUTTER + line.y, box.advance, line.ascent + line.descent);
}

int32_t TextField::getLineIndexAtPoint(double x, double y) const
{
    ensureLayout();
    if (x < 0 || y < 0 || x >= mBoxWidth || y >= mBoxHeight)
        return -1;
    for (size_t l = 0; l < mLayout.lines.size(); ++l) {
        const TextLine& line = mLayout.lines[l];
        double top = GUTTER + line.y;
        // Leading counts towards the line above it, so a point in the gap between two lines still
        // finds a line. The top gutter belongs to none and gives -1.
        if (y >= top && y < top + line.ascent + line.descent + line.leading)
            return static_cast<int32_t>(l);
    }
    return -1;
}

int32_t TextField::getCharIndexAtPoint(double x, double y) const
{
    int32_t l = getLineIndexAtPoint(x, y);
    if (l < 0)
        return -1;
    const TextLine& line = mLayout.lines[l];
    for (int32_t k = line.begin; k < line.end && k < length(); ++k) {
        std::optional<geom::Rectangle> r = getCharBoundaries(k);
        // Units without width cannot be hit. The right edge is exclusive, so a point on the border
        // of two touching boxes goes to the second; a point beyond the end of the line gives -1.
        if (r && r->width > 0 && x >= r->x && x < r->right())
            return k;
    }
    return -1;
}

bool TextField::hasFocus() const
{
    display::Stage* s = stage();
    return s && s->focus() == this;
}

void TextField::renderTo(uint32_t* pixels, int width, int height, int stride, double tx, double ty) const
{
    ensureLayout();
    // The visible part of the box within the buffer. All drawing below is clipped to it, and the
    // early return lets later code rely on a non-empty area.
    const int x0 = std::max(0, px(tx)), y0 = std::max(0, px(ty));
    const int x1 = std::min(width, px(tx + mBoxWidth)), y1 = std::min(height, px(ty + mBoxHeight));
    if (x0 >= x1 || y0 >= y1)
        return;
    if (mBackground)
        fillRect(pixels, stride, x0, y0, x1, y1, 0xFF000000 | mBackgroundColor);

    // Selection and caret appear only in a focused input field. The paint order matters:
    // background, selection, glyphs, caret, then the border on top of everything.
    const bool editing = mType == "input" && hasFocus();
    const double originX = tx + GUTTER - mScrollH, originY = ty + GUTTER;
    if (editing && mAnchor != mCaret) {
        for (int32_t k = selectionBeginIndex(); k < selectionEndIndex(); ++k) {
            const CharBox& box = mLayout.chars[k];
            const TextLine& line = mLayout.lines[box.line];
            // Left and right edges are each rounded from their own position rather than adding a
            // rounded advance, so rounding errors do not add up along the line.
            int sx = px(originX + line.x + box.x), sy = px(originY + line.y);
            blendRect(pixels, stride, std::max(x0, sx), std::max(y0, sy), std::min(x1, px(originX + line.x + box.x + box.advance)),
                std::min(y1, sy + px(line.ascent + line.descent)), SELECTION_COLOR, 255);
        }
    }
    TextEngine::instance().render(mLayout, mShown, mStyleOf, mStyles, pixels, width, height, stride, originX, originY, x0, y0,
        x1, y1);
    if (editing) {
        double cx = mLayout.lines.front().x;
        const TextLine* line = &mLayout.lines.front();
        if (mCaret < length()) {
            line = &mLayout.lines[mLayout.chars[mCaret].line];
            cx = line->x + mLayout.chars[mCaret].x;
        } else if (!mUnits.empty()) {
            line = &mLayout.lines.back();
            const CharBox& last = mLayout.chars.back();
            // If the last unit is not on the last line, as when a closing line break opens an
            // empty line, the caret goes to the start of that last line instead of behind the
            // unit.
            cx = last.line == static_cast<int32_t>(mLayout.lines.size()) - 1 ? line->x + last.x + last.advance : line->x;
        }
        int cxp = px(originX + cx), cy = px(originY + line->y);
        int ch = px(line->ascent + line->descent);
        if (cxp >= x0 && cxp < x1)
            blendRect(pixels, stride, cxp, std::max(y0, cy), cxp + 1, std::min(y1, cy + ch), mDefaultStyle.color, 255);
    }
    if (mBorder) {
        uint32_t c = 0xFF000000 | mBorderColor;
        fillRect(pixels, stride, x0, y0, x1, std::min(y1, y0 + 1), c);
        fillRect(pixels, stride, x0, std::max(y0, y1 - 1), x1, y1, c);
        fillRect(pixels, stride, x0, y0, std::min(x1, x0 + 1), y1, c);
        fillRect(pixels, stride, std::max(x0, x1 - 1), y0, x1, y1, c);
    }
}

// Without scaling, rotation or fading, the field draws straight into the target, its offset
// rounded to whole pixels. Otherwise it is drawn unscaled into a temporary bitmap, which is then
// transformed as one image.
void TextField::drawContent(display::BitmapData& target, const double* t, double alpha, bool smoothing)
{
    ensureLayout();
    if (t[0] == 1 && t[1] == 0 && t[2] == 0 && t[3] == 1 && alpha >= 1) {
        renderTo(target.pixels(), target.width(), target.height(), target.width(), t[4], t[5]);
        return;
    }
    // Caps the temporary bitmap; whatever of the box lies beyond 8192 pixels is cut off.
    int w = std::min(8192, static_cast<int>(std::ceil(mBoxWidth)));
    int h = std::min(8192, static_cast<int>(std::ceil(mBoxHeight)));
    if (w < 1 || h < 1)
        return;
    display::BitmapData box(w, h, true, 0);
    renderTo(box.pixels(), w, h, w, 0, 0);
    target.drawBitmap(box, t, alpha, smoothing);
}

// Walks the restriction from left to right, and the last matching entry decides. In "a-z^m" the
// letter m is first accepted by the range and then refused by the entry after "^".
bool TextField::allowed(uint32_t codePoint) const
{
    if (mRestrict.isNullish())
        return true;
    std::u32string spec = codePoints(str::toUtf16(mRestrict.toString()));
    if (spec.empty())
        return false;
    // A leading "^" starts from everything allowed: with "^0-9" the letter x matches nothing and
    // passes, while 5 is refused.
    bool ok = spec[0] == U'^';
    bool include = true;
    for (size_t i = 0; i < spec.size(); ++i) {
        char32_t c = spec[i];
        if (c == U'^') {
            // Each "^" flips between including and excluding, so a second one switches back to
            // including.
            include = !include;
            continue;
        }
        if (c == U'\\' && i + 1 < spec.size())
            c = spec[++i];
        char32_t last = c;
        // A range needs a character on both sides of the hyphen; in "a-" the hyphen is an ordinary
        // character.
        if (i + 2 < spec.size() && spec[i + 1] == U'-') {
            last = spec[i + 2];
            // The upper end may be escaped too. The extra step of i skips the backslash, so the
            // next round starts behind the whole range.
            if (last == U'\\' && i + 3 < spec.size())
                last = spec[++i + 2];
            i += 2;
        }
        if (codePoint >= c && codePoint <= last)
            ok = include;
    }
    return ok;
}

// Filters typed text one character at a time and replaces the selection with what passes. A
// refused character is skipped, and later ones are still tried.
void TextField::typeText(std::string_view utf8)
{
    if (mType != "input")
        return;
    std::u16string accepted;
    // Selected text is about to go, so it does not count: with a limit of 5, "hello" and 2 units
    // selected, there is room for 5 - (5 - 2) = 2. Text set by code can exceed the limit; the room
    // is then negative and nothing fits.
    const int32_t room = mMaxChars > 0 ? mMaxChars - (length() - (selectionEndIndex() - selectionBeginIndex())) : INT32_MAX;
    std::u16string units = str::toUtf16(utf8);
    for (size_t i = 0; i < units.size(); ++i) {
        // A surrogate pair is tested and taken as a whole, so the limit can never split it.
        size_t n = isHighSurrogate(units[i]) && i + 1 < units.size() && isLowSurrogate(units[i + 1]) ? 2 : 1;
        std::u16string piece = units.substr(i, n);
        uint32_t cp = codePoints(piece)[0];
        i += n - 1;
        if ((cp == '\n' || cp == '\r') && !mMultiline)
            continue;
        if (!allowed(cp) || static_cast<int32_t>(accepted.size() + n) > room)
            continue;
        accepted += piece;
    }
    // If nothing passed, the selection must survive and no change event may be raised.
    if (accepted.empty())
        return;
    replaceRange(selectionBeginIndex(), selectionEndIndex(), accepted);
    changed();
}

void TextField::typeKey(events::KeyboardEvent& event)
{
    if (mType != "input")
        return;
    int32_t begin = selectionBeginIndex(), end = selectionEndIndex();
    // How many units one step back or forward covers, so that caret moves and deletions treat a
    // surrogate pair as one character. Both answer 1 at the ends of the text; the callers clamp or
    // return early there.
    auto unitsBefore = [this](int32_t at) { return at >= 2 && isLowSurrogate(mUnits[at - 1]) && isHighSurrogate(mUnits[at - 2]) ? 2 : 1; };
    auto unitsAfter = [this](int32_t at) { return at + 1 < length() && isHighSurrogate(mUnits[at]) && isLowSurrogate(mUnits[at + 1]) ? 2 : 1; };
    switch (event.keyCode()) {
    case KEY_BACKSPACE:
        if (begin == end && begin == 0)
            return;
        // With a selection, Backspace and Delete remove just that; otherwise they remove one
        // character before or after the caret.
        replaceRange(begin == end ? begin - unitsBefore(begin) : begin, end, u"");
        changed();
        break;
    case KEY_DELETE:
        if (begin == end && end >= length())
            return;
        replaceRange(begin, begin == end ? end + unitsAfter(end) : end, u"");
        changed();
        break;
    case KEY_LEFT: {
        // Left and Right first collapse a selection to its near edge, without taking a further
        // step.
        int32_t to = begin == end ? std::max(0, begin - unitsBefore(begin)) : begin;
        setSelection(to, to);
        break;
    }
    case KEY_RIGHT: {
        int32_t to = begin == end ? std::min(length(), end + unitsAfter(end)) : end;
        setSelection(to, to);
        break;
    }
    case KEY_HOME:
        // Home and End go to the ends of the whole text, not of the current line.
        setSelection(0, 0);
        break;
    case KEY_END:
        setSelection(length(), length());
        break;
    case KEY_ENTER:
        if (mMultiline)
            typeText("\n");
        break;
    case KEY_A:
        // Ctrl+A selects the whole text, so typing or deleting replaces it at once.
        if (event.ctrlKey() && !event.altKey())
            setSelection(0, length());
        break;
    default:
        break;
    }
}

// Called after the edit is complete, so listeners see the new text. Only typing leads here;
// setText, appendText and replaceSelectedText raise no event.
void TextField::changed()
{
    events::Event change(events::Event::CHANGE, true);
    dispatchEvent(change);
}

// Names the properties reachable through the table, on top of the base class's own. Entries with a
// getter alone, such as textWidth and length, have no setter. Both statics are built once, on the
// first call.
const PropertyTable& TextField::staticPropertyTable()
{
    static const std::array entries {
        property<&TextField::text, &TextField::setText>("text"),
        property<&TextField::textWidth>("textWidth"),
        property<&TextField::textHeight>("textHeight"),
        property<&TextField::length>("length"),
        property<&TextField::wordWrap, &TextField::setWordWrap>("wordWrap"),
        property<&TextField::multiline, &TextField::setMultiline>("multiline"),
        property<&TextField::autoSize, &TextField::setAutoSize>("autoSize"),
        property<&TextField::background, &TextField::setBackground>("background"),
        property<&TextField::backgroundColor, &TextField::setBackgroundColor>("backgroundColor"),
        property<&TextField::border, &TextField::setBorder>("border"),
        property<&TextField::borderColor, &TextField::setBorderColor>("borderColor"),
        property<&TextField::displayAsPassword, &TextField::setDisplayAsPassword>("displayAsPassword"),
        property<&TextField::maxChars, &TextField::setMaxChars>("maxChars"),
        property<&TextField::restrict, &TextField::setRestrict>("restrict"),
        property<&TextField::type, &TextField::setType>("type"),
        property<&TextField::selectable, &TextField::setSelectable>("selectable"),
        property<&TextField::textColor, &TextField::setTextColor>("textColor"),
    };
    static const PropertyTable table { &InteractiveObject::staticPropertyTable(), entries };
    return table;
}

}
