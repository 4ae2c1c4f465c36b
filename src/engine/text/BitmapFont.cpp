/*
 * Turns a glyph sheet and its font XML into a map of glyphs and lays text out with them.
 * arrangeChars decodes the text, places glyphs line by line in the font's own units, shrinks on
 * request, aligns, and returns positions scaled to the requested size. createSprite and
 * fillQuadBatch both draw from that result, the first with a new image per glyph, the second
 * through one shared helper image. Decoded text, lines, records and result are members reused by
 * each layout, so a result has to be consumed before the same font lays out again.
 */
#include "engine/text/BitmapFont.h"

#include "engine/text/Words.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/CharLocation.h"
#include "engine/text/MiniBitmapFont.h"
#include "engine/text/Words.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureSmoothing.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/xml/XML.h"

namespace engine::text {

using runtime::Ref;

namespace {

// Decodes into the caller's buffer so a layout reuses its capacity. Bytes that are not valid
// UTF-8 become U+FFFD, one unit each, as the string helpers count them.
void decodeUtf16(std::string_view utf8, std::u16string& out)
{
    // Smallest code point that may use 0, 1, 2 or 3 continuation bytes. A longer spelling is
    // refused: C0 80 decodes to 0, which is below 0x80, and gives two U+FFFD, one for each byte.
    static constexpr uint32_t kMinimum[] = { 0, 0x80, 0x800, 0x10000 };
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const uint32_t lead = s[i];
        // -1 marks a byte that cannot begin a character, such as a stray continuation byte.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        bool valid = extra >= 0;
        // Keeps the payload bits of the lead byte. For C3 A9, C3 & 0x1F is 3, and the loop below
        // makes (3 << 6) | 0x29 = 0xE9.
        uint32_t code = extra <= 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; valid && k <= extra; ++k) {
            valid = i + k < n && (s[i + k] & 0xC0) == 0x80;
            // A sequence cut off by the end of the text reads the lead byte again to stay inside
            // the buffer; valid is already false then, so the value is dropped.
            code = (code << 6) | (s[i + k < n ? i + k : i] & 0x3F);
        }
        // valid has to be tested first: extra may be -1 here and would index in front of the
        // table. Surrogate values are refused because UTF-16 reserves them for pairs.
        valid = valid && code >= kMinimum[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            out.push_back(u'\uFFFD');
            // Skips a single byte, so decoding picks up again at a good character right behind a
            // damaged one.
            ++i;
            continue;
        }
        // U+1F600 leaves 0xF600 after the subtraction and becomes the pair D83D DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += extra + 1;
    }
}

}

// A sheet without XML gives a font with no glyphs and the default metrics, to be filled through
// addChar.
BitmapFont::BitmapFont(Ref<textures::Texture> texture, const Ref<runtime::xml::XML>& fontXml)
{
    Ref<runtime::xml::XML> xml = fontXml;
    if (!texture && !xml) {
        texture = MiniBitmapFont::texture();
        xml = MiniBitmapFont::xml();
    }
    mTexture = std::move(texture);
    // Has to exist before the XML is parsed, because parsing may set the smoothing, which is
    // stored in this image.
    mHelperImage = runtime::make<display::Image>(mTexture);
    if (xml)
        parseFontXml(*xml);
}

BitmapFont::~BitmapFont() = default;

void BitmapFont::dispose()
{
    if (mTexture)
        mTexture->dispose();
}

void BitmapFont::parseFontXml(const runtime::xml::XML& fontXml)
{
    const double scale = mTexture->scale();
    const runtime::geom::Rectangle frame = mTexture->frame();
    // Converts sheet pixels to points: on a sheet of scale 2, an xadvance of 18 is stored as 9.
    auto number = [scale](const runtime::xml::XML& node, const char* name) {
        return runtime::ecma::parseFloat(node.attribute(name)) / scale;
    };
    auto integer = [](const runtime::xml::XML& node, const char* name) {
        return runtime::ecma::toInt32(runtime::ecma::parseInt(node.attribute(name), 10));
    };

    const runtime::xml::XMLList info = fontXml.child("info");
    const runtime::xml::XMLList common = fontXml.child("common");
    mName = info.attribute("face");
    mSize = runtime::ecma::parseFloat(info.attribute("size")) / scale;
    mLineHeight = runtime::ecma::parseFloat(common.attribute("lineHeight")) / scale;
    mBaseline = runtime::ecma::parseFloat(common.attribute("base")) / scale;

    if (info.attribute("smooth") == "0")
        setSmoothing(textures::TextureSmoothing::NONE);

    // A size of 0 becomes 16 and a negative one loses its sign, so -12 gives 12. arrangeChars
    // divides by this size.
    if (mSize <= 0) {
        runtime::trace("[Engine] Warning: invalid font size in '" + mName + "' font.");
        mSize = mSize == 0.0 ? 16.0 : mSize * -1.0;
    }

    for (const auto& charElement : fontXml.child("chars").child("char")) {
        const int32_t id = integer(*charElement, "id");
        const double xOffset = number(*charElement, "xoffset");
        const double yOffset = number(*charElement, "yoffset");
        const double xAdvance = number(*charElement, "xadvance");
        runtime::geom::Rectangle region(number(*charElement, "x") + frame.x, number(*charElement, "y") + frame.y,
            number(*charElement, "width"), number(*charElement, "height"));
        Ref<textures::Texture> texture = textures::Texture::fromTexture(mTexture, &region);
        addChar(id, runtime::make<BitmapChar>(id, std::move(texture), xOffset, yOffset, xAdvance));
    }

    // Runs after the glyphs are in the map, because an amount is stored on the second glyph of its
    // pair, keyed by the first. A pair whose second glyph is unknown is skipped.
    for (const auto& kerningElement : fontXml.child("kernings").child("kerning")) {
        const int32_t first = integer(*kerningElement, "first");
        const int32_t second = integer(*kerningElement, "second");
        const double amount = number(*kerningElement, "amount");
        if (Ref<BitmapChar> glyph = getChar(second))
            glyph->addKerning(first, amount);
    }
}

// Null for an id the font does not have.
Ref<BitmapChar> BitmapFont::getChar(int32_t charID) const
{
    auto it = mChars.find(charID);
    return it == mChars.end() ? nullptr : it->second;
}

// Replaces a glyph with the same id. Records of the last layout hold plain pointers to glyphs, so
// that layout must not be read after a replacement.
void BitmapFont::addChar(int32_t charID, const Ref<BitmapChar>& bitmapChar)
{
    mChars[charID] = bitmapChar;
}

Ref<display::Sprite> BitmapFont::createSprite(double width, double height, std::string_view text, double fontSize,
    uint32_t color, std::string_view hAlign, std::string_view vAlign, bool autoScale, bool kerning)
{
    // The records belong to the pool, so their values go into the images at once and the sprite
    // does not depend on later layouts.
    const std::vector<CharLocation*>& locations =
        arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    auto sprite = runtime::make<display::Sprite>();
    for (CharLocation* location : locations) {
        Ref<display::Image> image = location->char_->createImage();
        image->setX(location->x);
        image->setY(location->y);
        image->setScaleY(location->scale);
        image->setScaleX(location->scale);
        image->setColor(color);
        sprite->addChild(image);
    }
    return sprite;
}

void BitmapFont::fillQuadBatch(display::QuadBatch& quadBatch, double width, double height, std::string_view text,
    double fontSize, uint32_t color, std::string_view hAlign, std::string_view vAlign, bool autoScale, bool kerning)
{
    const std::vector<CharLocation*>& locations =
        arrangeChars(width, height, text, fontSize, hAlign, vAlign, autoScale, kerning);
    mHelperImage->setColor(color);
    // Glyphs without area are already gone from the list and do not count. The message spells the
    // number out, so it has to change together with MAX_NUM_QUADS.
    if (locations.size() > static_cast<size_t>(display::QuadBatch::MAX_NUM_QUADS))
        throw runtime::ArgumentError("Bitmap Font text is limited to 8192 characters.");
    // The one helper image is set up anew for each glyph; this relies on addImage having taken
    // over its state by the time it returns.
    for (CharLocation* location : locations) {
        mHelperImage->setTexture(location->char_->texture());
        mHelperImage->readjustSize();
        mHelperImage->setX(location->x);
        mHelperImage->setY(location->y);
        mHelperImage->setScaleY(location->scale);
        mHelperImage->setScaleX(location->scale);
        quadBatch.addImage(*mHelperImage, 1.0, nullptr, {});
    }
}

const std::string& BitmapFont::smoothing() const
{
    return mHelperImage->smoothing();
}

void BitmapFont::setSmoothing(std::string_view value)
{
    mHelperImage->setSmoothing(value);
}

// Hands out the next free record, growing the pool only when all are in use. A reused record still
// has its old x, y and scale, which arrangeChars overwrites. Records are allocated one by one, so
// pointers to them survive the pool's growth.
CharLocation* BitmapFont::takeLocation(BitmapChar* glyph)
{
    if (mUsedLocations < mCharLocationPool.size()) {
        CharLocation* location = mCharLocationPool[mUsedLocations++].get();
        location->char_ = glyph;
        return location;
    }
    mCharLocationPool.push_back(std::make_unique<CharLocation>(glyph));
    ++mUsedLocations;
    return mCharLocationPool.back().get();
}

// Growing mLines may move the lines, so a reference from an earlier call must not be used after
// this one.
std::vector<CharLocation*>& BitmapFont::lineAt(size_t index)
{
    if (index >= mLines.size())
        mLines.resize(index + 1);
    mLines[index].clear();
    return mLines[index];
}

const std::vector<CharLocation*>& BitmapFont::arrangeChars(double width, double height, std::string_view text,
    double fontSize, std::string_view hAlign, std::string_view vAlign, bool autoScale, bool kerning)
{
    mResult.clear();
    if (text.empty())
        return mResult;
    decodeUtf16(text, mUnits);
    // A negative size is a multiple of the font's own size: with mSize 14, -1 gives 14 and -2
    // gives 28.
    if (fontSize < 0)
        fontSize *= -mSize;

    const int32_t numChars = static_cast<int32_t>(mUnits.size());
    size_t numLines = 0;
    double scale = 0, containerWidth = 0, containerHeight = 0, currentY = 0;
    bool finished = false;

    // One layout at a size; true when the whole text fits.
    auto attempt = [&](double size) {
        finished = false;
        fontSize = size;
        // Every record of an earlier attempt is free again: only the final attempt is kept.
        mUsedLocations = 0;
        numLines = 0;
        // The box is converted to font units instead of every glyph to the target size: size 16
        // with mSize 32 gives scale 0.5, and a box 100 wide counts as 200.
        scale = fontSize / mSize;
        containerWidth = width / scale;
        containerHeight = height / scale;
        std::vector<CharLocation*>* currentLine = &lineAt(0);
        double currentX = 0;
        currentY = 0;
        int32_t lastWhiteSpace = -1;
        int32_t lastCharID = -1;
        bool brokeWord = false;

        for (int32_t i = 0; i < numChars; ++i) {
            bool lineFull = false;
            const int32_t charID = mUnits[i];
            BitmapChar* glyph = nullptr;
            if (charID != CHAR_NEWLINE && charID != CHAR_CARRIAGE_RETURN) {
                auto it = mChars.find(charID);
                glyph = it == mChars.end() ? nullptr : it->second.get();
            }

            if (charID == CHAR_NEWLINE || charID == CHAR_CARRIAGE_RETURN) {
                lineFull = true;
            } else if (!glyph) {
                // A missing character takes no room and leaves lastCharID alone, so kerning then
                // looks at the glyph before it.
                runtime::trace("[Engine] Missing character: " + std::to_string(charID));
            } else {
                if (charID == CHAR_SPACE || charID == CHAR_TAB)
                    lastWhiteSpace = i;
                if (kerning)
                    currentX += glyph->getKerning(lastCharID);

                CharLocation* location = takeLocation(glyph);
                location->x = currentX + glyph->xOffset();
                location->y = currentY + glyph->yOffset();
                currentLine->push_back(location);
                currentX += glyph->xAdvance();

                // A line starts flush at x = 0: the first glyph's own offset does not count.
                if (currentLine->size() == 1) {
                    location->x -= glyph->xOffset();
                    currentX -= glyph->xOffset();
                }
                lastCharID = charID;

                // Written as "not within" so that NaN on either side counts as an overflow.
                if (!(location->x + glyph->width() <= containerWidth)) {
                    // Goes back to the last space, or by one character if the line has none. In
                    // "AB CD" with D too wide, i is 4 and the space is at 2: C and D are removed,
                    // i returns to 2, and the next line starts with C.
                    const int32_t numCharsToRemove = lastWhiteSpace == -1 ? 1 : i - lastWhiteSpace;
                    // Only a split between two characters that must stay together counts as a
                    // broken word. The line holds an earlier glyph here, so i - 1 is a valid
                    // index.
                    if (lastWhiteSpace == -1 && currentLine->size() > 1 && !breaksAnywhere(charID)
                        && !breaksAnywhere(mUnits[i - 1]))
                        brokeWord = true;
                    const size_t remove = std::min(currentLine->size(), static_cast<size_t>(numCharsToRemove));
                    currentLine->resize(currentLine->size() - remove);
                    // Not even one glyph fits the width; going on would try the same character for
                    // ever.
                    if (currentLine->empty())
                        break;
                    i -= numCharsToRemove;
                    lineFull = true;
                }
            }

            // Tested before lineFull, so a newline at the very end of the text adds no empty line.
            if (i == numChars - 1) {
                ++numLines;
                finished = true;
                break;
            }
            if (lineFull) {
                ++numLines;
                // The space at which the line breaks is dropped, so it does not shift right or
                // centered text.
                if (lastWhiteSpace == i)
                    currentLine->pop_back();
                // The next line would end at currentY + 2 * mLineHeight. With line height 10 and a
                // container height of 25, a second line ends at 20 and is started, a third would
                // end at 30 and is not.
                if (currentY + 2 * mLineHeight > containerHeight)
                    break;
                currentLine = &lineAt(numLines);
                currentX = 0;
                currentY += mLineHeight;
                lastWhiteSpace = -1;
                lastCharID = -1;
            }
        }
        // A field that must fit shrinks a number or a word rather than break it.
        return finished && !(autoScale && brokeWord);
    };

    // Smaller sizes, one point at a time, until the text fits; the size that fits or the
    // smallest size reached (a box nothing fits in: zero, negative or NaN) stands. A size
    // that one point does not change (NaN, infinite, huge) is the only attempt. Past the
    // first steps the same size is found by halving the remaining range, so a size read
    // from a font file (1e10, say) costs tens of attempts, not billions.
    constexpr int kStepAttempts = 64;
    const double startSize = fontSize;
    for (int step = 0;; ++step) {
        if (attempt(startSize - step) || !autoScale)
            break;
        const double nextSize = startSize - (step + 1);
        if (!(nextSize >= 0 && nextSize != startSize - step))
            break;
        if (step + 1 == kStepAttempts) {
            // lo counts points taken off that are known to be too few, hi points that are enough.
            // From size 100 the search starts with 63 and 100 and tries 81 first, which is size
            // 19.
            double lo = step, hi = std::floor(startSize);
            if (hi > lo && attempt(startSize - hi)) {
                while (hi - lo > 1) {
                    const double mid = std::floor((lo + hi) / 2);
                    (attempt(startSize - mid) ? hi : lo) = mid;
                }
            }
            // The lines hold whatever was tried last, possibly a size that failed, so the chosen
            // size is laid out once more.
            attempt(startSize - hi);
            break;
        }
    }

    // Offsets are whole font units: a container height of 50 and a bottom of 25 center the text at
    // 12, not 12.5.
    const double bottom = currentY + mLineHeight;
    int32_t yOffset = 0;
    if (vAlign == "bottom")
        yOffset = runtime::ecma::toInt32(containerHeight - bottom);
    else if (vAlign == "center")
        yOffset = runtime::ecma::toInt32((containerHeight - bottom) / 2);

    for (size_t lineID = 0; lineID < numLines; ++lineID) {
        const std::vector<CharLocation*>& line = mLines[lineID];
        if (line.empty())
            continue;
        const CharLocation* lastLocation = line.back();
        // Measured to the last glyph's width rather than its advance, so spacing after it does not
        // affect alignment.
        const double right = lastLocation->x + lastLocation->char_->width();
        int32_t xOffset = 0;
        if (hAlign == "right")
            xOffset = runtime::ecma::toInt32(containerWidth - right);
        else if (hAlign == "center")
            xOffset = runtime::ecma::toInt32((containerWidth - right) / 2);

        for (CharLocation* location : line) {
            // Alignment is added before scaling because both it and the positions are still in
            // font units.
            location->x = scale * (location->x + xOffset);
            location->y = scale * (location->y + yOffset);
            location->scale = scale;
            // Glyphs without area have done their part by moving the pen and would only cost a
            // quad.
            if (location->char_->width() > 0 && location->char_->height() > 0)
                mResult.push_back(location);
        }
    }
    return mResult;
}

}
