/*
 * Checks the layout, measuring and drawing of bitmap text with a small made-up font whose round
 * metrics let the expected numbers be worked out by hand. The fixture makes the font before each
 * case; show() sets format and text and runs a frame, after which a case reads the renderer's
 * size, its measureText() or the vertices of its character batch. Table cases use one renderer for
 * all their rows, so a setting lasts until a later row changes it. The last case compares a
 * rendered picture with a stored one.
 */
#include "ToolkitFixture.h"

#include <cmath>
#include <limits>

#include "engine/display/QuadBatch.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/xml/XML.h"
#include "support/GoldenImage.h"
#include "toolkit/controls/text/BitmapFontTextRenderer.h"
#include "toolkit/text/BitmapFontTextFormat.h"
#include "support/Numbers.h"

using engine::text::BitmapFont;
using runtime::make;
using runtime::Ref;
using runtime::geom::Point;
using runtime::geom::Rectangle;
using toolkit::controls::text::BitmapFontTextRenderer;
using toolkit::text::BitmapFontTextFormat;

namespace {

using testing_support::NaN;

// A font of solid blocks with round metrics: size 16, line height 14, baseline 12.
// Advances: a 10, b 10, W 20, space and tab 5, full stop 4; "b" after "a" kerns by -2.
const char* const FONT_XML = R"(<font>
  <info face="Blocks" size="16"/>
  <common lineHeight="14" base="12"/>
  <chars>
    <char id="97" x="0" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="98" x="8" y="0" width="8" height="10" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="87" x="16" y="0" width="16" height="10" xoffset="2" yoffset="2" xadvance="20"/>
    <char id="32" x="60" y="14" width="1" height="1" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="9" x="60" y="14" width="1" height="1" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="46" x="32" y="0" width="2" height="2" xoffset="1" yoffset="10" xadvance="4"/>
  </chars>
  <kernings>
    <kerning first="97" second="98" amount="-2"/>
  </kernings>
</font>)";

// The rectangles must match the glyph regions in FONT_XML. Each letter has its own pattern, a hole
// in "a", only the left half of "b", four bars for "W", so a wrong or mirrored glyph shows in a
// picture. The region of space and tab stays transparent: they get quads but leave no ink.
Ref<BitmapFont> makeBlockFont()
{
    auto sheet = make<runtime::display::BitmapData>(64, 16, true, 0);
    sheet->fillRect(Rectangle(0, 0, 8, 10), 0xFFFFFFFF);
    sheet->fillRect(Rectangle(3, 4, 2, 2), 0);
    sheet->fillRect(Rectangle(8, 0, 4, 10), 0xFFFFFFFF);
    for (int column = 0; column < 16; column += 4)
        sheet->fillRect(Rectangle(16 + column, 0, 2, 10), 0xFFFFFFFF);
    sheet->fillRect(Rectangle(32, 0, 2, 2), 0xFFFFFFFF);
    auto texture = engine::textures::Texture::fromBitmapData(sheet, false);
    return make<BitmapFont>(texture, runtime::xml::XML::parse(FONT_XML));
}

class BitmapFontTextRendererTest : public toolkit_test::ToolkitTest {
protected:
    Ref<BitmapFont> font;
    Ref<BitmapFontTextRenderer> renderer = make<BitmapFontTextRenderer>();

    void SetUp() override
    {
        ToolkitTest::SetUp();
        font = makeBlockFont();
    }

    // A size of NaN stands for the font's own size, 16 here, so metrics are unscaled; 32 doubles
    // them.
    Ref<BitmapFontTextFormat> format(double size = NaN, const char* align = "left", double letterSpacing = 0)
    {
        auto f = make<BitmapFontTextFormat>(font, size, 0xFFFFFF, align);
        f->letterSpacing = letterSpacing;
        return f;
    }

    // Layout happens in the frame, so sizes and glyphs are read only after it. The renderer joins
    // the stage on the first call and stays there for later ones.
    void show(const std::string& text, const Ref<BitmapFontTextFormat>& textFormat)
    {
        renderer->setTextFormat(textFormat);
        renderer->setText(text);
        if (!renderer->stage())
            stage().addChild(renderer);
        frame();
    }

    // Top-left corner of each drawn glyph.
    std::vector<Point> glyphCorners()
    {
        std::vector<Point> corners;
        auto& batch = *renderer->characterBatch();
        for (int32_t quad = 0; quad < batch.numQuads(); ++quad) {
            Point p;
            // A quad has four vertices, the first being its top-left corner.
            batch.vertexData().getPosition(quad * 4, p);
            corners.push_back(p);
        }
        return corners;
    }
};

// Cuts each number after one decimal without rounding, so 4.5 stays "4.5" and 4.58 would read the
// same. One string lets a failure show all the corners together.
std::string describe(const std::vector<Point>& points)
{
    std::string text;
    for (const auto& p : points)
        text += "(" + std::to_string(p.x).substr(0, std::to_string(p.x).find('.') + 2) + ","
            + std::to_string(p.y).substr(0, std::to_string(p.y).find('.') + 2) + ")";
    return text;
}

}

TEST_F(BitmapFontTextRendererTest, SizeOfALineFollowsAdvancesKerningAndSpacing)
{
    struct Case {
        const char* text;
        double size;
        double letterSpacing;
        double width;
        double height;
    };
    // With kerning "ab" is 10 - 2 + 10 = 18 wide, and at size 32 it is 20 - 2 + 20 = 38. Spacing
    // of 3 gives "aa" 10 + 3 + 10 = 23, while -25 would give -5 and comes out as 0. The widest
    // line sets the width, so "W" over "ab" is 20, and each line adds 14 to the height.
    const Case cases[] = {
        { "ab", NaN, 0, 18, 14 },
        // Advances double with the size; kerning amounts do not.
        { "ab", 32, 0, 38, 28 },
        // The spacing after the last character is not part of the line.
        { "aa", NaN, 3, 23, 14 },
        { "aa", NaN, -25, 0, 14 },
        // A missing glyph takes no space; kerning reaches over it.
        { "a?b", NaN, 0, 18, 14 },
        // A carriage return and a line feed are two line breaks.
        { "a\r\nb", NaN, 0, 10, 42 },
        { "W\nab", NaN, 0, 20, 28 },
    };
    for (const auto& c : cases) {
        show(c.text, format(c.size, "left", c.letterSpacing));
        EXPECT_DOUBLE_EQ(renderer->width(), c.width) << c.text << " " << c.size;
        EXPECT_DOUBLE_EQ(renderer->height(), c.height) << c.text << " " << c.size;
        // Measuring must agree with the size the layout arrived at.
        const Point measured = renderer->measureText();
        EXPECT_DOUBLE_EQ(measured.x, c.width) << c.text;
        EXPECT_DOUBLE_EQ(measured.y, c.height) << c.text;
    }
}

// Three ways to have nothing to draw: no format, empty text, and a format without a font. Sizes
// and baseline must then be 0, not NaN or a value left from before.
TEST_F(BitmapFontTextRendererTest, NothingToDrawWithoutFormatOrText)
{
    stage().addChild(renderer);
    renderer->setText("ab");
    frame();
    EXPECT_DOUBLE_EQ(renderer->width(), 0);
    EXPECT_DOUBLE_EQ(renderer->height(), 0);
    EXPECT_EQ(renderer->characterBatch()->numQuads(), 0);
    // Starts at 5 so that a result left unwritten would be noticed.
    Point result(5, 5);
    EXPECT_DOUBLE_EQ(renderer->measureText(&result).x, 0);
    EXPECT_DOUBLE_EQ(result.y, 0);
    EXPECT_DOUBLE_EQ(renderer->baseline(), 0);

    show("", format());
    EXPECT_DOUBLE_EQ(renderer->width(), 0);
    EXPECT_EQ(renderer->characterBatch()->numQuads(), 0);

    // A format whose font was removed after construction counts as none.
    auto fontless = format();
    fontless->font = nullptr;
    show("ab", fontless);
    EXPECT_DOUBLE_EQ(renderer->width(), 0);
    EXPECT_DOUBLE_EQ(renderer->measureText().x, 0);
    EXPECT_DOUBLE_EQ(renderer->baseline(), 0);
}

TEST_F(BitmapFontTextRendererTest, GlyphsSitAtTheirOffsetsInOneBatch)
{
    show("ab.", format());
    // "a" starts at 0 and "b" at 10 - 2 = 8, each drawn 1 further right by its offset; the full
    // stop starts at 18 and lands at 19, its y offset being 10.
    EXPECT_EQ(describe(glyphCorners()), "(1.0,2.0)(9.0,2.0)(19.0,10.0)");
    EXPECT_EQ(renderer->numChildren(), 1);
    EXPECT_FALSE(renderer->characterBatch()->touchable());
    show("ab", format(32));
    // Offsets double with the size but the kerning does not: "b" starts at 20 - 2 = 18 and is
    // drawn at 18 + 2 = 20.
    EXPECT_EQ(describe(glyphCorners()), "(2.0,4.0)(20.0,4.0)");
}

// In a width of 30, "ab" and a space take 23, so the next "a" would end at 33 and its whole word
// moves down to y 14 + 2 = 16. A centred "ab" of 18 leaves 12, so it starts at 6 and its first
// glyph is at 7; aligned right it starts at 12. With its space kept before a line feed the line is
// 23 wide and starts at 3.5. Spaces have quads too, which is why some rows list corners with y 0.
TEST_F(BitmapFontTextRendererTest, WrappingAndAlignmentPlaceWholeWords)
{
    struct Case {
        const char* text;
        const char* align;
        double width;
        const char* corners;
        double height;
    };
    const Case cases[] = {
        // The word that does not fit starts the next line.
        { "ab ab", "left", 30, "(1.0,2.0)(9.0,2.0)(18.0,0.0)(1.0,16.0)(9.0,16.0)", 28 },
        // Two spaces: the next line starts exactly at the next word.
        { "ab  ab", "left", 30, "(1.0,2.0)(9.0,2.0)(18.0,0.0)(23.0,0.0)(1.0,16.0)(9.0,16.0)", 28 },
        // Centred: the broken line's trailing spaces are trimmed first.
        { "ab  ab", "center", 30, "(7.0,2.0)(15.0,2.0)(7.0,16.0)(15.0,16.0)", 28 },
        { "ab ab", "right", 30, "(13.0,2.0)(21.0,2.0)(13.0,16.0)(21.0,16.0)", 28 },
        // Spaces before a line feed are kept, and count in the centring.
        { "ab \nab", "center", 30, "(4.5,2.0)(12.5,2.0)(21.5,0.0)(7.0,16.0)(15.0,16.0)", 28 },
        // A single word longer than the line stays whole on its line.
        { "WWW", "left", 30, "(2.0,2.0)(22.0,2.0)(42.0,2.0)", 14 },
    };
    renderer->setWordWrap(true);
    for (const auto& c : cases) {
        renderer->setWidth(c.width);
        show(c.text, format(NaN, c.align));
        EXPECT_EQ(describe(glyphCorners()), c.corners) << c.text << " " << c.align;
        EXPECT_DOUBLE_EQ(renderer->height(), c.height) << c.text << " " << c.align;
        EXPECT_DOUBLE_EQ(renderer->measureText().y, c.height) << c.text;
    }
}

// Each "a" is 10 wide and "..." is 12. For a limit of 25, one "a" with the dots makes 22 while two
// would make 32, so 4 quads remain; with "." two letters fit, at 24. Text exactly as wide as the
// limit, 40, is left whole.
TEST_F(BitmapFontTextRendererTest, ASingleLineTooWideIsTruncatedWithTheTruncationText)
{
    struct Case {
        const char* text;
        double maxWidth;
        bool wordWrap;
        const char* truncation;
        int quads;
        double width;
    };
    const Case cases[] = {
        { "aaaa", 25, false, "...", 4, 22 },
        // No prefix fits: the truncation text alone.
        { "aaaa", 11, false, "...", 3, 12 },
        { "aaaa", 40, false, "...", 4, 40 },
        { "aaaa", 25, false, ".", 3, 24 },
        // Never with word wrap or a line break.
        { "aaaa", 25, true, "...", 4, 40 },
        { "aa\naa", 15, false, "...", 4, 20 },
    };
    for (const auto& c : cases) {
        renderer->setMaxWidth(c.maxWidth);
        renderer->setWordWrap(c.wordWrap);
        renderer->setTruncationText(c.truncation);
        show(c.text, format());
        EXPECT_EQ(renderer->characterBatch()->numQuads(), c.quads) << c.text << " " << c.maxWidth;
        // The renderer's width never passes the maximum, while the table holds the width of the
        // text itself: the lone "..." of 12 reads as 11.
        EXPECT_DOUBLE_EQ(renderer->width(), std::min(c.width, c.maxWidth)) << c.text << " " << c.maxWidth;
    }
    // Measuring ignores truncation.
    renderer->setWordWrap(false);
    renderer->setMaxWidth(25);
    show("aaaa", format());
    EXPECT_DOUBLE_EQ(renderer->measureText().x, 40);
}

// Size 32 doubles the base of 12 to 24. The disabled format at size 8 would give 6, so 24 shows
// that it is not consulted, even while the renderer is disabled.
TEST_F(BitmapFontTextRendererTest, BaselineComesFromTheEnabledFormat)
{
    EXPECT_DOUBLE_EQ(renderer->baseline(), 0);
    renderer->setTextFormat(format());
    EXPECT_DOUBLE_EQ(renderer->baseline(), 12);
    renderer->setTextFormat(format(32));
    renderer->setDisabledTextFormat(format(8));
    renderer->setIsEnabled(false);
    EXPECT_DOUBLE_EQ(renderer->baseline(), 24);
}

TEST_F(BitmapFontTextRendererTest, DisabledFormatWaitsForARebuild)
{
    auto disabled = format();
    disabled->color = 0xFF0000;
    renderer->setDisabledTextFormat(disabled);
    show("ab", format());
    EXPECT_EQ(renderer->characterBatch()->vertexData().getColor(0), 0xFFFFFFu);
    // Disabling alone leaves the white vertices in place through a frame; the new text below makes
    // the batch build again, and only then is the disabled format's red used.
    renderer->setIsEnabled(false);
    frame();
    EXPECT_EQ(renderer->characterBatch()->vertexData().getColor(0), 0xFFFFFFu);
    renderer->setText("ba");
    frame();
    EXPECT_EQ(renderer->characterBatch()->vertexData().getColor(0), 0xFF0000u);
}

TEST_F(BitmapFontTextRendererTest, SnapsToWholeStagePixels)
{
    auto holder = make<engine::display::Sprite>();
    stage().addChild(holder);
    holder->addChild(renderer);
    renderer->setTextFormat(format());
    renderer->setText("ab");
    renderer->setX(10.4);
    renderer->setY(20.6);
    frame();
    drawStage();
    // The stage position 10.4 snaps to 10 and 20.6 to 21, so the batch moves by -0.4 and 0.4
    // inside the renderer, whose own position stays as set.
    EXPECT_NEAR(renderer->characterBatch()->x(), -0.4, 1e-9);
    EXPECT_NEAR(renderer->characterBatch()->y(), 0.4, 1e-9);
    renderer->setSnapToPixels(false);
    // Drawing is enough to take the shift back; no frame is run in between.
    drawStage();
    EXPECT_DOUBLE_EQ(renderer->characterBatch()->x(), 0);
    EXPECT_DOUBLE_EQ(renderer->characterBatch()->y(), 0);
}

TEST_F(BitmapFontTextRendererTest, FormatTakesAFontOrTheNameOfARegisteredOne)
{
    engine::text::TextField::registerBitmapFont(font, "Blocks");
    auto byName = make<BitmapFontTextFormat>("Blocks", 20, 0x00FF00);
    EXPECT_EQ(byName->font, font);
    EXPECT_EQ(byName->fontName(), "Blocks");
    EXPECT_DOUBLE_EQ(byName->size, 20);
    EXPECT_EQ(byName->align, "left");
    EXPECT_TRUE(byName->isKerningEnabled);
    // A name nobody registered, a number and null must all end in the same error. The failure is
    // recorded only if the constructor returns.
    for (const runtime::Value& bad : { runtime::Value("Unknown"), runtime::Value(3), runtime::Value(nullptr) }) {
        try {
            BitmapFontTextFormat format(bad);
            ADD_FAILURE() << bad.toString();
        } catch (const runtime::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "BitmapFontTextFormat font must be a String or a BitmapFont instance.");
        }
    }
}

TEST_F(BitmapFontTextRendererTest, DrawsBitmapText)
{
    // A background unlike either text colour makes the glyphs' gaps visible.
    stage().setColor(0x203040);
    auto second = make<BitmapFontTextRenderer>();
    auto tinted = format(32, "center");
    tinted->color = 0xFFC040;
    second->setTextFormat(tinted);
    second->setText("aW.b");
    // The advances at size 32 add up to 20 + 40 + 8 + 20 = 88, well under the width of 180, so
    // centring has room to show.
    second->setWidth(180);
    second->setY(40);
    second->setX(10);
    // Added before show() below, whose frame lays out both renderers.
    stage().addChild(second);
    renderer->setX(4);
    renderer->setY(4);
    // One line with kerning, a space, a full stop and a tab.
    show("ab W.\tab", format());
    // Draws the stage again just before the pixels are read back.
    engine->render();
    auto picture = make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    engine->context()->drawToBitmapData(*picture);
    EXPECT_EQ(testing_support::compareWithGolden(*picture, "toolkit/golden/bitmap_text.png", 4), "");
}
