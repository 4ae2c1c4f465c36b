/*
 * A bitmap font is followed from its XML descriptor and glyph sheet to placed glyphs, as images in
 * a sprite or as quads in a batch. Layout tests go through layout(), which reduces the sprite's
 * children to position and scale, and positions(), which turns them into one string to compare.
 * The fixture collects trace lines, so warnings can be checked, or their absence. Later tests
 * cover auto-scaling, the glyph limit, allocations, the built-in font and disposal. The expected
 * numbers follow from the metrics in kFontXml.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../AllocationCounter.h"
#include "../RenderFixture.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapChar.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/MiniBitmapFont.h"
#include "engine/textures/Texture.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/Ecma.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

using engine::display::Image;
using engine::display::QuadBatch;
using engine::display::Sprite;
using engine::text::BitmapChar;
using engine::text::BitmapFont;
using engine::text::MiniBitmapFont;
using engine::textures::Texture;
using runtime::Ref;
using runtime::xml::XML;

namespace {

// A font of size 10 whose glyphs are easy to follow: A (6 wide, xoffset 1, advance 7),
// B (5 wide, advance 6), V (6 wide, advance 6), W (30 wide), the space (advance 3), and the
// pair A-V kerned by -1.
constexpr const char* kFontXml = R"(<font>
  <info face="test" size="10" smooth="1"/>
  <common lineHeight="10" base="8" scaleW="64" scaleH="64" pages="1"/>
  <chars count="5">
    <char id="65" x="0" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="7"/>
    <char id="66" x="8" y="0" width="5" height="8" xoffset="0" yoffset="2" xadvance="6"/>
    <char id="86" x="16" y="0" width="6" height="8" xoffset="0" yoffset="2" xadvance="6"/>
    <char id="87" x="0" y="16" width="30" height="8" xoffset="0" yoffset="2" xadvance="31"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3"/>
  </chars>
  <kernings count="2">
    <kerning first="65" second="86" amount="-1"/>
    <kerning first="65" second="90" amount="-4"/>
  </kernings>
</font>)";

// Position and scale of one visible glyph. The scale is the size used divided by the font's own
// size, so 0.5 means 5 points for the test font.
struct Placed {
    double x, y, scale;
};

class BitmapFontTest : public render_test::RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        runtime::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override
    {
        runtime::setTraceSink(nullptr);
        RenderTest::TearDown();
    }

    // Builds the font on a plain 64 × 64 sheet, the size named in the descriptor. Layout depends
    // only on the numbers, so the glyphs need no picture. The sheet's scale divides the
    // descriptor's values.
    Ref<BitmapFont> font(const char* xml = kFontXml, double scale = 1)
    {
        return runtime::make<BitmapFont>(Texture::fromColor(64, 64, 0xFFFFFFFF, false, scale), XML::parse(xml));
    }

    // Lays the text out with createSprite and lists its children in order. A negative size is a
    // multiple of the font's own size: -1 is native, -2 twice as large. Spaces and missing glyphs
    // get no child and so no entry.
    static std::vector<Placed> layout(BitmapFont& f, double width, double height, const std::string& text,
        double size = -1, const char* hAlign = "left", const char* vAlign = "top", bool autoScale = false,
        bool kerning = true)
    {
        auto sprite = f.createSprite(width, height, text, size, 0xFFFFFF, hAlign, vAlign, autoScale, kerning);
        std::vector<Placed> out;
        for (int i = 0; i < sprite->numChildren(); ++i) {
            auto child = sprite->getChildAt(i);
            // One scale is recorded per glyph, which is enough only if both axes agree.
            EXPECT_DOUBLE_EQ(child->scaleX(), child->scaleY());
            out.push_back({ child->x(), child->y(), child->scaleX() });
        }
        return out;
    }

    // Joins the positions as "(x,y)" in number format without padding zeros, so one string shows
    // count, order and place of the glyphs at once.
    static std::string positions(const std::vector<Placed>& placed)
    {
        std::string s;
        for (const Placed& p : placed)
            s += "(" + runtime::ecma::numberToString(p.x) + "," + runtime::ecma::numberToString(p.y) + ")";
        return s;
    }

    std::vector<std::string> traces;
};

}

TEST_F(BitmapFontTest, ReadsMetricsDividedByTheSheetScale)
{
    // A sheet of scale 2 halves each measure: size 10 becomes 5, base 8 becomes 4, the advance 7
    // becomes 3.5 and the kerning -1 becomes -0.5.
    auto f = font(kFontXml, 2);
    EXPECT_EQ(f->name(), "test");
    EXPECT_DOUBLE_EQ(f->size(), 5);
    EXPECT_DOUBLE_EQ(f->lineHeight(), 5);
    EXPECT_DOUBLE_EQ(f->baseline(), 4);
    EXPECT_EQ(f->smoothing(), "bilinear");
    auto a = f->getChar(65);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->charID(), 65);
    EXPECT_DOUBLE_EQ(a->xOffset(), 0.5);
    EXPECT_DOUBLE_EQ(a->yOffset(), 1);
    EXPECT_DOUBLE_EQ(a->xAdvance(), 3.5);
    EXPECT_DOUBLE_EQ(a->width(), 3);
    EXPECT_DOUBLE_EQ(a->height(), 4);
    EXPECT_EQ(f->getChar(67), nullptr);
    // Kerning is kept with the second glyph and looked up by the first: V answers for A before it.
    // A pair without an entry gives 0.
    EXPECT_DOUBLE_EQ(f->getChar(86)->getKerning(65), -0.5);
    EXPECT_DOUBLE_EQ(f->getChar(86)->getKerning(66), 0);
    EXPECT_DOUBLE_EQ(a->getKerning(65), 0);
    // The descriptor also kerns A with glyph 90, which the font lacks. Such a pair is passed over
    // without a warning.
    EXPECT_TRUE(traces.empty());
}

TEST_F(BitmapFontTest, MissingAndMalformedValuesFollowTheReadingRules)
{
    struct Case {
        const char* info;
        double size;
        const char* smoothing;
        const char* warning;
    };
    // Size 0 falls back to 16 and a negative size loses its sign, both with a warning. Leading
    // space and trailing letters are ignored, so " 9.5em" reads as 9.5. An absent or unreadable
    // size is NaN without a warning. Smoothing is switched off only by exactly "0"; " 0" and "00"
    // keep bilinear.
    const Case cases[] = {
        { R"(<info face="f" size="0" smooth="0"/>)", 16, "none", "[Engine] Warning: invalid font size in 'f' font." },
        { R"(<info face="f" size="-12px"/>)", 12, "bilinear", "[Engine] Warning: invalid font size in 'f' font." },
        { R"(<info face="f" size=" 9.5em" smooth="00"/>)", 9.5, "bilinear", nullptr },
        { R"(<info face="f" smooth=" 0"/>)", NAN, "bilinear", nullptr },
        { R"(<info face="f" size="abc"/>)", NAN, "bilinear", nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        traces.clear();
        const std::string xml = std::string("<font>") + c.info + R"(<common lineHeight="x" base="7"/><chars>
            <char id="65" x="0" y="0" width="4" height="4" xadvance="5"/>
            <char id="66.9" x="8" y="0" width="4" height="4" yoffset="1" xoffset="1" xadvance="5"/>
            <char id="66" x="16" y="0" width="2" height="2" xadvance="3"/>
            <char x="0" y="0" width="1" height="1" xadvance="2"/>
            </chars></font>)";
        auto f = font(xml.c_str());
        // NaN is unequal to itself, so it needs a check of its own.
        if (std::isnan(c.size))
            EXPECT_TRUE(std::isnan(f->size()));
        else
            EXPECT_DOUBLE_EQ(f->size(), c.size);
        EXPECT_EQ(f->smoothing(), c.smoothing);
        EXPECT_TRUE(std::isnan(f->lineHeight()));
        EXPECT_DOUBLE_EQ(f->baseline(), 7);
        // Absent offsets are NaN, "66.9" reads as 66 and the later element wins; no id is 0.
        EXPECT_TRUE(std::isnan(f->getChar(65)->xOffset()));
        EXPECT_DOUBLE_EQ(f->getChar(66)->width(), 2);
        EXPECT_TRUE(f->getChar(0));
        EXPECT_EQ(traces, c.warning ? std::vector<std::string> { c.warning } : std::vector<std::string> {});
    }
}

TEST_F(BitmapFontTest, TextThatIsNotXmlIsRefusedBeforeTheFontSeesIt)
{
    // An empty text, bare words, an info element left open when font closes, and bytes that form
    // no markup. The parser raises the error, so no font is constructed from a broken tree.
    for (const char* text : { "", "info face=mini", "<font><info face=\"a\"></font>", "\xff\xfe<" }) {
        SCOPED_TRACE(text);
        EXPECT_THROW(XML::parse(text), runtime::TypeError);
    }
}

TEST_F(BitmapFontTest, DescriptorWithoutSheetFailsLikeAnImage)
{
    try {
        BitmapFont f(nullptr, XML::parse(kFontXml));
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Texture cannot be null");
    }
}

// In "AB" the line is shifted so that A starts at 0 instead of at its xoffset 1. The advance of 7
// then puts B at 7 - 1 = 6, and yoffset gives y = 2. Kerning of -1 moves V from 6 to 5. The space
// adds 3, so the B after it stands at 7 + 3 - 1 = 9. Size -2 and 20 points both double these
// numbers.
TEST_F(BitmapFontTest, LaysTextOutLineByLine)
{
    auto f = font();
    // In a box 14 wide, the second word of "AB AB" would reach past the edge and moves down by the
    // line height 10. "AAAA" has no space to break at, so it splits after the second A, which ends
    // at 13. A second line needs 20 points of height: at 19 it is dropped, while the first is kept
    // even in a box 1 high. W, 30 wide, can never fit in 20, so layout stops before it.
    struct Case {
        const char* name;
        double width, height;
        const char* text;
        double size;
        const char* hAlign;
        const char* vAlign;
        bool kerning;
        const char* expected;
    };
    // Alignment uses the visible width and cuts off the fraction: A is 6 wide, so centring gives
    // (13.6 - 6) / 2 = 3.8, cut to 3, and right gives 7.6, cut to 7. At the bottom, 25.9 - 10 is
    // cut to 15, plus yoffset 2 is 17. A trailing newline adds no line: centred in 30, one line
    // starts at 10 and A stands at 12.
    const Case cases[] = {
        // The first glyph of a line starts at 0 whatever its xoffset; later ones keep theirs.
        { "native size", 100, 100, "AB", -1, "left", "top", true, "(0,2)(6,2)" },
        { "twice native", 100, 100, "AB", -2, "left", "top", true, "(0,4)(12,4)" },
        { "points", 100, 100, "AB", 20, "left", "top", true, "(0,4)(12,4)" },
        { "kerning", 100, 100, "AV", -1, "left", "top", true, "(0,2)(5,2)" },
        { "no kerning", 100, 100, "AV", -1, "left", "top", false, "(0,2)(6,2)" },
        { "space advances unseen", 100, 100, "A B", -1, "left", "top", true, "(0,2)(9,2)" },
        { "newline", 100, 100, "A\nB", -1, "left", "top", true, "(0,2)(0,12)" },
        { "trailing newline is one line", 100, 30, "A\n", -1, "left", "center", true, "(0,12)" },
        { "only a newline", 100, 30, "\n", -1, "left", "top", true, "" },
        { "missing glyph skipped", 100, 100, "ACB", -1, "left", "top", true, "(0,2)(6,2)" },
        { "word moves down", 14, 20, "AB AB", -1, "left", "top", true, "(0,2)(6,2)(0,12)(6,12)" },
        { "long word broken", 14, 20, "AAAA", -1, "left", "top", true, "(0,2)(7,2)(0,12)(7,12)" },
        { "rest cut below the box", 14, 19, "AB AB", -1, "left", "top", true, "(0,2)(6,2)" },
        { "one line however low", 100, 1, "AB", -1, "left", "top", true, "(0,2)(6,2)" },
        { "wide glyph ends layout", 20, 40, "AWA", -1, "left", "top", true, "(0,2)" },
        { "center truncates", 13.6, 10, "A", -1, "center", "top", true, "(3,2)" },
        { "right truncates", 13.6, 10, "A", -1, "right", "top", true, "(7,2)" },
        { "bottom", 10, 25.9, "A", -1, "left", "bottom", true, "(0,17)" },
        { "unknown names align left and top", 100, 100, "A", -1, "middle", "Center", true, "(0,2)" },
        { "lines align one by one", 14, 20, "AB A", -1, "right", "top", true, "(3,2)(9,2)(8,12)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(positions(layout(*f, c.width, c.height, c.text, c.size, c.hAlign, c.vAlign, false, c.kerning)),
            c.expected);
    }
    // In the whole table only C is missing from the font, and it is reported once. Spaces and
    // newlines raise no message.
    EXPECT_EQ(traces, std::vector<std::string> { "[Engine] Missing character: 67" });
}

TEST_F(BitmapFontTest, AutoScaleShrinksByOnePointUntilEverythingFits)
{
    auto f = font();
    // At 10 points the words need two lines of a 10-point-high box; at 5 they fit on one.
    auto placed = layout(*f, 14, 10, "AB AB", 10, "left", "top", true);
    // At native size the glyphs of one line stand at 0, 6, 16 and 22 and end at 27. Halved they
    // end at 13.5, within 14. At 6 points they would end at 16.2, and two lines would be 12 high,
    // so 5 is the first size that fits.
    EXPECT_EQ(positions(placed), "(0,1)(3,1)(8,1)(11,1)");
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_DOUBLE_EQ(placed[0].scale, 0.5);
    // Without auto-scale the second line is cut.
    EXPECT_EQ(layout(*f, 14, 10, "AB AB", 10).size(), 2u);
}

TEST_F(BitmapFontTest, AutoScaleShrinksAWordRatherThanBreakIt)
{
    auto f = font();
    // At 10 points "ABAB" would fill the box as "AB" over "AB"; at 5 it fits one line.
    auto placed = layout(*f, 14, 20, "ABAB", 10, "left", "top", true);
    // On one line the glyphs stand at 0, 6, 13 and 19 and end at 24. At 6 points that is 14.4,
    // still too wide; at 5 it is 12 and fits without a break.
    EXPECT_EQ(positions(placed), "(0,1)(3,1)(6.5,1)(9.5,1)");
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_DOUBLE_EQ(placed[0].scale, 0.5);
    // Without auto-scale nothing can shrink: the word breaks.
    EXPECT_EQ(positions(layout(*f, 14, 20, "ABAB", 10)), "(0,2)(6,2)(0,12)(6,12)");
}

TEST_F(BitmapFontTest, AutoScaleFromAHugeSizeFindsTheSameSizeQuickly)
{
    auto f = font();
    // Stepping down from 1e10 one point at a time would take billions of attempts; the
    // result must be the size stepping would reach: 5, as from 10.
    auto placed = layout(*f, 14, 10, "AB AB", 1e10, "left", "top", true);
    EXPECT_EQ(positions(placed), "(0,1)(3,1)(8,1)(11,1)");
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_DOUBLE_EQ(placed[0].scale, 0.5);
    // Just past the stepped attempts, and where nothing fits until size 0.
    EXPECT_DOUBLE_EQ(layout(*f, 14, 10, "AB AB", 5 + 64, "left", "top", true)[0].scale, 0.5);
    EXPECT_DOUBLE_EQ(layout(*f, 14, 10, "AB AB", 5 + 65, "left", "top", true)[0].scale, 0.5);
    // Even at 1 point W is 3 wide, too much for a box of 1. Only size 0 fits, and there all three
    // glyphs are placed with scale 0.
    auto tiny = layout(*f, 1, 1, "AWA", 1e10, "left", "top", true);
    ASSERT_EQ(tiny.size(), 3u);
    EXPECT_DOUBLE_EQ(tiny[0].scale, 0);
}

TEST_F(BitmapFontTest, AutoScaleEndsForBoxesNothingFitsIn)
{
    auto f = font();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double width, height, size;
    };
    // Each row could keep a shrinking loop running: boxes that fit nothing at any size, NaN, for
    // which comparisons are false, and sizes that do not change when 1 is subtracted, such as
    // infinity and 1e300. A size of 12.5 steps from 0.5 to -0.5 and so never meets 0 exactly.
    const Case cases[] = {
        { "zero box", 0, 0, 12 },
        { "zero width", 0, 50, 12 },
        { "negative width", -5, 50, 12 },
        { "negative height, two lines", 50, -1, 12 },
        { "fractional size steps past zero", 0, 50, 12.5 },
        { "NaN box", nan, nan, 12 },
        { "NaN size", 50, 50, nan },
        { "infinite size", 50, 50, inf },
        { "size too large to step", 50, 50, 1e300 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returning at all is the main check. The list may be empty, in which case the loop below
        // has nothing to compare.
        auto placed = layout(*f, c.width, c.height, "AB\nAB", c.size, "center", "center", true);
        for (const Placed& p : placed)
            EXPECT_GE(p.scale, 0) << "stops at the smallest size, never below 0";
    }
    // A positive box and a whole size always fit, at size 0 at the latest.
    auto placed = layout(*f, 1, 1, "AWA", 3, "left", "top", true);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_DOUBLE_EQ(placed[0].scale, 0);
}

TEST_F(BitmapFontTest, FillsABatchWithOneQuadPerVisibleGlyph)
{
    auto f = font();
    QuadBatch batch;
    f->fillQuadBatch(batch, 100, 100, "A B", -1, 0xFF0000, "left", "top", false, true);
    // The space moves B on but adds no quad of its own.
    EXPECT_EQ(batch.numQuads(), 2);
    EXPECT_EQ(batch.vertexData().getColor(0), 0xFF0000u);
    // A covers 0 to 6 and B, standing at 9 and 5 wide, ends at 14. Both start at yoffset 2 and are
    // 8 high, which gives the bottom of 10.
    const auto bounds = batch.getBounds(&batch);
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    EXPECT_DOUBLE_EQ(bounds.y, 2);
    EXPECT_DOUBLE_EQ(bounds.right(), 14);
    EXPECT_DOUBLE_EQ(bounds.bottom(), 10);
}

TEST_F(BitmapFontTest, MoreThan8192PlacedGlyphsAreRefusedBeforeAnyIsAdded)
{
    auto f = font();
    QuadBatch batch;
    // Spaces are not placed glyphs, so 8192 letters among them pass.
    std::string text;
    for (int i = 0; i < 8192; ++i)
        text += "A ";
    // The text has 16384 characters but only 8192 visible glyphs, exactly the limit. The huge box
    // prevents wrapping and cutting, which would change the count.
    EXPECT_NO_THROW(f->fillQuadBatch(batch, 1e9, 1e9, text, -1, 0xFFFFFF, "left", "top", false));
    EXPECT_EQ(batch.numQuads(), 8192);
    // The batch has to be empty before the refused call, so that 0 quads afterwards proves that
    // nothing was added.
    batch.reset();
    try {
        // The extra B makes 8193 glyphs, one too many.
        f->fillQuadBatch(batch, 1e9, 1e9, text + "B", -1, 0xFFFFFF, "left", "top", false);
        FAIL() << "no error";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Bitmap Font text is limited to 8192 characters.");
    }
    EXPECT_EQ(batch.numQuads(), 0);
}

TEST_F(BitmapFontTest, RepeatedLayoutAllocatesNothing)
{
    // The check would mean nothing where allocations cannot be counted, so it is skipped there.
    if (!engine_test::countingAllocationsWorks())
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
    auto f = font();
    QuadBatch batch;
    const std::string text = "AB AB AAAA\nBVA";
    // Two runs first let the buffers of the font and the batch grow to the size they need. The
    // counted runs repeat the same text and box, so they must manage with that storage.
    for (int i = 0; i < 2; ++i) {
        batch.reset();
        f->fillQuadBatch(batch, 20, 60, text, 12, 0xFFFFFF, "center", "center", true);
    }
    engine_test::startCountingAllocations();
    for (int i = 0; i < 10; ++i) {
        batch.reset();
        f->fillQuadBatch(batch, 20, 60, text, 12, 0xFFFFFF, "center", "center", true);
    }
    EXPECT_EQ(engine_test::stopCountingAllocations(), 0);
}

TEST_F(BitmapFontTest, MiniFontIsBuiltIn)
{
    BitmapFont mini;
    EXPECT_EQ(mini.name(), BitmapFont::MINI);
    EXPECT_DOUBLE_EQ(mini.size(), 8);
    EXPECT_DOUBLE_EQ(mini.lineHeight(), 8);
    EXPECT_DOUBLE_EQ(mini.baseline(), 7);
    EXPECT_EQ(mini.smoothing(), "none");
    EXPECT_DOUBLE_EQ(mini.texture()->width(), MiniBitmapFont::BITMAP_WIDTH);
    EXPECT_DOUBLE_EQ(mini.texture()->height(), MiniBitmapFont::BITMAP_HEIGHT);

    int count = 0;
    // Scanning all 16-bit codes also finds glyphs that should not be there. The total is 95 from
    // 32 to 126, 95 from 161 to 255, and 8364, the euro sign: 191.
    for (int id = 0; id < 0x10000; ++id)
        count += mini.getChar(id) ? 1 : 0;
    EXPECT_EQ(count, 191);
    for (int id = 32; id <= 126; ++id)
        EXPECT_TRUE(mini.getChar(id)) << id;
    for (int id = 161; id <= 255; ++id)
        EXPECT_TRUE(mini.getChar(id)) << id;
    EXPECT_TRUE(mini.getChar(8364));

    // The space has no area on the sheet but still moves the next glyph on by 3.
    auto space = mini.getChar(32);
    EXPECT_DOUBLE_EQ(space->width(), 0);
    EXPECT_DOUBLE_EQ(space->height(), 0);
    EXPECT_DOUBLE_EQ(space->xAdvance(), 3);
    auto xml = MiniBitmapFont::xml();
    EXPECT_EQ(xml->child("kernings").length(), 0);
    EXPECT_EQ(xml->child("chars").attribute("count"), "191");

    // Every glyph lies on the sheet, and every visible one has ink in its region.
    auto sheet = runtime::make<runtime::display::BitmapData>(128, 64, true, 0);
    {
        runtime::utils::ByteArray bytes;
        // The sheet is stored as compressed 32-bit words. They are written out as bytes and
        // inflated to 128 × 64 pixels of 4 bytes each, 32768 in all.
        for (int32_t i = 0; i < MiniBitmapFont::BITMAP_DATA_LENGTH; ++i)
            bytes.writeUnsignedInt(MiniBitmapFont::BITMAP_DATA[i]);
        bytes.uncompress("zlib");
        EXPECT_EQ(bytes.length(), 128u * 64u * 4u);
        sheet->setPixels(runtime::geom::Rectangle(0, 0, 128, 64), bytes);
    }
    for (const auto& c : xml->child("chars").child("char")) {
        const int x = std::stoi(c->attribute("x")), y = std::stoi(c->attribute("y"));
        const int w = std::stoi(c->attribute("width")), h = std::stoi(c->attribute("height"));
        SCOPED_TRACE(c->attribute("id"));
        EXPECT_LE(x + w, 128);
        EXPECT_LE(y + h, 64);
        // Set by one fully opaque pixel in the glyph's region, judged by the top byte, alpha. For
        // a glyph of width 0 the inner loop never runs, so ink stays false, as the comparison with
        // w > 0 expects.
        bool ink = false;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                ink = ink || (sheet->getPixel32(px, py) >> 24) == 0xFF;
        EXPECT_EQ(ink, w > 0);
    }
}

TEST_F(BitmapFontTest, DisposeFreesOnlyTheSheet)
{
    auto f = font();
    // Held across dispose() to show that glyphs outlive the sheet's GPU texture: an image can
    // still be made from one afterwards.
    auto a = f->getChar(65);
    f->dispose();
    EXPECT_TRUE(f->texture()->base()->isDisposed());
    EXPECT_NO_THROW(a->createImage());
}
