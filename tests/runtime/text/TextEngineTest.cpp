#include <gtest/gtest.h>

#include "runtime/Strings.h"
#include "runtime/text/TextEngine.h"

using namespace runtime;
using namespace runtime::text;

namespace {

struct Laid {
    std::u16string text;
    std::vector<uint16_t> styleOf;
    std::vector<TextStyle> styles;
    TextLayout layout;
};

Laid lay(const std::string& utf8, double size, double wrap = -1)
{
    Laid l;
    l.text = str::toUtf16(utf8);
    l.styleOf.assign(l.text.size(), 0);
    TextStyle s;
    s.size = size;
    l.styles = { s };
    l.layout = TextEngine::instance().layout(l.text, l.styleOf, l.styles, wrap, 200);
    return l;
}

}

TEST(TextEngine, TheDeviceFontIsInstalled)
{
    EXPECT_TRUE(TextEngine::instance().hasFont());
}

TEST(TextEngine, ChineseRendersCoveragePixels)
{
    Laid l = lay("中文测试", 24);
    ASSERT_EQ(l.layout.lines.size(), 1u);
    EXPECT_GT(l.layout.textWidth, 4 * 20.0);
    EXPECT_LT(l.layout.textWidth, 4 * 28.0);
    std::vector<uint32_t> pixels(120 * 40, 0);
    TextEngine::instance().render(l.layout, l.text, l.styleOf, l.styles, pixels.data(), 120, 40, 120, 2, 2, 0, 0, 120, 40);
    int covered = 0;
    for (uint32_t p : pixels)
        covered += (p >> 24) > 128;
    EXPECT_GT(covered, 100);
}

TEST(TextEngine, WrapsAtSpacesAndBetweenChineseCharacters)
{
    Laid words = lay("alpha beta gamma", 12, 60);
    ASSERT_GT(words.layout.lines.size(), 1u);
    for (const TextLine& line : words.layout.lines)
        EXPECT_LE(line.width, 60);
    // The second line starts at a word, not inside one.
    EXPECT_EQ(words.text[words.layout.lines[1].begin - 1], u' ');

    Laid chinese = lay("一二三四五六七八九十", 20, 50);
    ASSERT_GE(chinese.layout.lines.size(), 4u);
    EXPECT_EQ(chinese.layout.lines.back().end, 10);
}

TEST(TextEngine, LineBreaksOpenLinesAndHeightsAddUp)
{
    Laid one = lay("x", 16);
    Laid three = lay("x\ny\r\nz", 16);
    ASSERT_EQ(three.layout.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(three.layout.textHeight, 3 * one.layout.textHeight);
    EXPECT_EQ(lay("", 16).layout.textHeight, 0);
    EXPECT_EQ(lay("a\n", 16).layout.lines.size(), 2u);
}

// A device font's line is its size: a page gives a 36-pixel title a 40-unit field (its line and
// the field's 2-pixel gutters), and rows a line's pitch apart. The face's own line, a fifth
// taller, ran past the field and into the row below. The glyphs stay inside the line.
TEST(TextEngine, ALineIsAsHighAsTheSizeAndHoldsItsGlyphs)
{
    for (double size : { 22.0, 24.0, 27.0, 36.0, 45.0 }) {
        EXPECT_EQ(TextEngine::instance().lineHeight(size), size) << size;
        EXPECT_EQ(lay("品质林风", size).layout.textHeight, size) << size;
    }
    // Drawn on a taller canvas, so that nothing is cut: the ideographs keep to the line's 36
    // rows under the 2-pixel gutter, a Latin descender to the 40 rows of the field.
    auto inkRows = [](const std::string& words) {
        Laid title = lay(words, 36);
        const int width = 240, height = 60;
        std::vector<uint32_t> pixels(width * height, 0);
        TextEngine::instance().render(title.layout, title.text, title.styleOf, title.styles, pixels.data(), width, height, width, 2, 2, 0,
            0, width, height);
        std::pair<int, int> rows { height, -1 };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((pixels[y * width + x] >> 24) > 64)
                    rows = { std::min(rows.first, y), std::max(rows.second, y) };
            }
        }
        return rows;
    };
    auto [top, bottom] = inkRows("品质林风");
    EXPECT_GE(top, 1);
    EXPECT_LE(bottom, 38);
    auto [latinTop, latinBottom] = inkRows("Agy");
    EXPECT_GE(latinTop, 0);
    EXPECT_LE(latinBottom, 39);
}

// A wrapped line never opens on a closing mark nor ends on an opening one: the character next to
// the mark goes down with it. A run of marks alone still wraps, where nothing else can.
TEST(TextEngine, AWrappedLineNeitherOpensOnAClosingMarkNorEndsOnAnOpeningOne)
{
    const double glyph = lay("一", 20).layout.lines[0].width;
    struct Case {
        const char* text;
        int perLine; // characters that fit on a line
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        { "一二三四，五六", 4, { "一二三", "四，五六" } },
        { "一二三四。", 4, { "一二三", "四。" } },
        { "恭喜船长获得！", 6, { "恭喜船长获", "得！" } },
        { "一二三【四】五", 4, { "一二三", "【四】五" } },
        { "能恢复体力哦~", 6, { "能恢复体力", "哦~" } },
        { "一二三四五六", 4, { "一二三四", "五六" } },
        { "，，，，，，", 4, { "，，，，", "，，" } },
    };
    for (const Case& c : cases) {
        Laid l = lay(c.text, 20, glyph * c.perLine + glyph / 2);
        std::vector<std::string> lines;
        for (const TextLine& line : l.layout.lines)
            lines.push_back(str::fromUtf16(l.text.substr(line.begin, line.end - line.begin)));
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}
