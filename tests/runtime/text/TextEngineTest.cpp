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
    EXPECT_GT(words.layout.lines.size(), 1u);
    for (const TextLine& line : words.layout.lines)
        EXPECT_LE(line.width, 60);
    // The second line starts at a word, not inside one.
    EXPECT_EQ(words.text[words.layout.lines[1].begin - 1], u' ');

    Laid chinese = lay("一二三四五六七八九十", 20, 50);
    EXPECT_GE(chinese.layout.lines.size(), 4u);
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
