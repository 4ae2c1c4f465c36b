/*
 * Checks a text field from three sides: the sizes it reports, the pixels it leaves when drawn into
 * a bitmap, and the text that remains after typing. Size checks use ranges where the font decides
 * the number, and exact equality where two measurements must agree. The plain tests need no stage,
 * while the typing test puts its field on one, because TextInput delivers to the focused field.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/geom/Matrix.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextInput.h"
#include "support/ManualLoop.h"

using namespace runtime;
using namespace runtime::text;
using runtime::display::BitmapData;
using runtime::events::KeyboardEvent;

namespace {

// Sets the default format before the text, since text takes the default format at the time it is
// set.
Ref<TextField> field(const std::string& text, double size = 20)
{
    auto tf = make<TextField>();
    tf->setDefaultTextFormat(make<TextFormat>("Verdana", size, 0x000000));
    tf->setText(text);
    return tf;
}

// Counts pixels with alpha above 128 in rows y0 up to but not including y1. Both ends are clamped
// to the bitmap, so the default y1 means down to the last row.
int opaquePixels(const BitmapData& bitmap, int y0 = 0, int y1 = INT32_MAX)
{
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(bitmap.height(), y1); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            count += (bitmap.getPixel32(x, y) >> 24) > 128;
    return count;
}

}

TEST(TextField, ChineseTextRendersAndReportsStableSizes)
{
    auto tf = field("中文显示测试");
    tf->setWidth(200);
    tf->setHeight(40);
    double w = tf->textWidth(), h = tf->textHeight();
    // Six full-width characters at size 20 come to about 120; the bounds of 96 and 144 leave room
    // for the font's own advances.
    EXPECT_GT(w, 6 * 16.0);
    EXPECT_LT(w, 6 * 24.0);
    EXPECT_GT(h, 18.0);
    EXPECT_LT(h, 32.0);
    // Setting the same text again must give exactly the same sizes, with no drift from a repeated
    // layout.
    tf->setText("中文显示测试");
    EXPECT_EQ(tf->textWidth(), w);
    EXPECT_EQ(tf->textHeight(), h);

    BitmapData bitmap(200, 40, true, 0);
    bitmap.draw(*tf);
    EXPECT_GT(opaquePixels(bitmap), 150);

    // Moved down by the draw matrix, as the engine draws its native text.
    BitmapData shifted(200, 60, true, 0);
    geom::Matrix down(1, 0, 0, 1, 0, 20);
    shifted.draw(*tf, &down);
    // The matrix moves the field down by 20, so rows 0 to 19 must stay empty; ink there would mean
    // the offset was lost.
    EXPECT_EQ(opaquePixels(shifted, 0, 20), 0);
    EXPECT_GT(opaquePixels(shifted, 20), 150);
}

TEST(TextField, BackgroundBorderAndColourAreDrawn)
{
    // With no text, the pixels read below can come from the background and border alone.
    auto tf = field("");
    tf->setWidth(20);
    tf->setHeight(10);
    tf->setBackground(true);
    tf->setBackgroundColor(0x336699);
    tf->setBorder(true);
    tf->setBorderColor(0xFF0000);
    BitmapData bitmap(20, 10, true, 0);
    bitmap.draw(*tf);
    // The colours are set as 24-bit RGB and come out with full alpha. The two opposite corners
    // show that the border lies inside the 20 x 10 box.
    EXPECT_EQ(bitmap.getPixel32(10, 5), 0xFF336699u);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(bitmap.getPixel32(19, 9), 0xFFFF0000u);
}

TEST(TextField, AutoSizeFitsTheBoxAroundTheText)
{
    auto left = field("Hello 世界");
    left->setAutoSize("left");
    // The box is the text size rounded up plus a 2-pixel gutter on both sides: a text width of
    // 51.3 would give 52 + 4 = 56.
    EXPECT_DOUBLE_EQ(left->width(), std::ceil(left->textWidth()) + 4);
    EXPECT_DOUBLE_EQ(left->height(), std::ceil(left->textHeight()) + 4);

    auto centre = field("Hello");
    centre->setX(100);
    centre->setAutoSize("center");
    double w = centre->width();
    // Centring keeps the middle of the box where it was: x 100 plus half of the initial width of
    // 100 is 150, whatever width the text needs.
    EXPECT_DOUBLE_EQ(centre->x() + w / 2, 150);
    EXPECT_THROW(centre->setAutoSize("middle"), ArgumentError);
}

TEST(TextField, WordWrapKeepsLinesInsideTheBox)
{
    auto tf = field("the quick brown fox jumps over the lazy dog 敏捷的棕色狐狸跳过了懒狗", 14);
    tf->setWidth(100);
    tf->setMultiline(true);
    tf->setWordWrap(true);
    EXPECT_GT(tf->numLines(), 3);
    // 96 is the width of 100 less the two gutters.
    EXPECT_LE(tf->textWidth(), 96);
    // Without word wrap the text stays on one line, even in a narrow box.
    auto single = field("the quick brown fox", 14);
    single->setWidth(100);
    EXPECT_EQ(single->numLines(), 1);
}

TEST(TextField, FormatsApplyToTheTextAndTheDefaultIsACopy)
{
    auto tf = field("Shrink me 缩小");
    double wide = tf->textWidth();
    auto format = tf->defaultTextFormat();
    format->setSize(10);
    // The getter hands out a copy, so changing its size leaves the field as it was until the
    // format is applied.
    EXPECT_EQ(tf->textWidth(), wide);
    // The pair -1, -1 means the whole text. Going from size 20 to 10 about halves the width, well
    // under the 0.7 checked next.
    tf->setTextFormat(format, -1, -1);
    EXPECT_LT(tf->textWidth(), wide * 0.7);
    EXPECT_EQ(tf->getTextFormat()->size().toNumber(), 10);
    // New text takes the default format again.
    tf->setText("Shrink me 缩小");
    EXPECT_EQ(tf->textWidth(), wide);
    // The text has 12 characters, so an end of 99 is out of range.
    EXPECT_THROW(tf->setTextFormat(format, 3, 99), RangeError);
}

TEST(TextField, CharBoundariesAndCharIndexAgree)
{
    auto tf = field("ab中c\nde");
    tf->setWidth(200);
    tf->setHeight(80);
    // Index 4 is the line break, which has no glyph to hit, so it is left out. For the others, the
    // middle of the character's box must lead back to the same index.
    for (int32_t i : { 0, 1, 2, 3, 5, 6 }) {
        auto box = tf->getCharBoundaries(i);
        ASSERT_TRUE(box) << i;
        EXPECT_GT(box->width, 0) << i;
        EXPECT_EQ(tf->getCharIndexAtPoint(box->x + box->width / 2, box->y + box->height / 2), i);
    }
    EXPECT_GT(tf->getCharBoundaries(5)->y, tf->getCharBoundaries(0)->y);
    EXPECT_EQ(tf->getCharBoundaries(0)->x, 2);
    EXPECT_FALSE(tf->getCharBoundaries(-1));
    // The text has 7 characters, so 7 is the first index past the end.
    EXPECT_FALSE(tf->getCharBoundaries(7));
    EXPECT_EQ(tf->getCharIndexAtPoint(190, 10), -1);
    EXPECT_EQ(tf->getCharIndexAtPoint(-5, 10), -1);
}

TEST(TextField, RestrictFollowsTheRangeSyntax)
{
    struct Case {
        Value restrict;
        std::string typed;
        std::string kept;
    };
    // A null restriction lets everything through and an empty one nothing. A leading ^ excludes
    // what follows it, a later ^ takes characters out again ("A-Z^Q" keeps A and Z but drops Q),
    // and a backslash makes the hyphen literal.
    const Case cases[] = {
        { Value(), "aZ9-中", "aZ9-中" },
        { Value(""), "aZ9", "" },
        { Value("a-z"), "aZ9q", "aq" },
        { Value("^0-9"), "a5b6", "ab" },
        { Value("0-9\\-"), "1-a2", "1-2" },
        { Value("A-Z^Q"), "AQZ", "AZ" },
    };
    for (const Case& c : cases) {
        auto tf = field("");
        tf->setType("input");
        tf->setRestrict(c.restrict);
        tf->typeText(c.typed);
        EXPECT_EQ(tf->text(), c.kept) << c.restrict.toString();
    }
}

class TextFieldInput : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        stage = display::Stage::create(320, 240);
    }
    Ref<display::Stage> stage;
};

TEST_F(TextFieldInput, TypingEditsTheFocusedInputField)
{
    auto tf = field("");
    tf->setType("input");
    tf->setMaxChars(5);
    stage->addChild(tf);
    int changes = 0;
    tf->addEventListener("change", Listener::fn([&] { ++changes; }));

    TextInput::text("ignored");
    EXPECT_EQ(tf->text(), "");
    stage->setFocus(tf.get());
    EXPECT_TRUE(TextInput::active());
    TextInput::text("ab");
    TextInput::text("中文字体");
    // The limit of 5 cuts the second input short: two characters are there already, so three of
    // the four fit.
    EXPECT_EQ(tf->text(), "ab中文字");
    EXPECT_EQ(changes, 2);

    KeyboardEvent backspace(KeyboardEvent::KEY_DOWN, 8, 8);
    TextInput::key(backspace);
    EXPECT_EQ(tf->text(), "ab中文");
    KeyboardEvent home(KeyboardEvent::KEY_DOWN, 0, 36);
    TextInput::key(home);
    TextInput::text("x");
    EXPECT_EQ(tf->text(), "xab中文");
    EXPECT_EQ(tf->caretIndex(), 1);

    KeyboardEvent prevented(KeyboardEvent::KEY_DOWN, 8, 8);
    prevented.preventDefault();
    TextInput::key(prevented);
    EXPECT_EQ(tf->text(), "xab中文");
    // The two inputs, the backspace and the "x" make four changes; moving the caret and the
    // prevented key add none.
    EXPECT_EQ(changes, 4);

    // The selection covers "ab", which the typed character replaces.
    tf->setSelection(1, 3);
    TextInput::text("Y");
    EXPECT_EQ(tf->text(), "xY中文");

    tf->setType("dynamic");
    // The field still has the focus here; its type alone now turns typing away.
    TextInput::text("z");
    EXPECT_EQ(tf->text(), "xY中文");
}

TEST_F(TextFieldInput, PasswordFieldsShowStars)
{
    auto plain = field("secret");
    auto hidden = field("secret");
    hidden->setDisplayAsPassword(true);
    EXPECT_EQ(hidden->text(), "secret");
    EXPECT_NE(hidden->textWidth(), plain->textWidth());
    // One star stands for one character, so the width matches six typed stars, while text() still
    // returns the real text.
    EXPECT_EQ(hidden->textWidth(), field("******")->textWidth());
}
