/*
 * Exercises text fields on a rendered stage, along the two ways a field can show its text: glyph
 * quads in a QuadBatch when its font name is registered as a bitmap font, or text rendered into a
 * texture that an Image child shows. The tests make a field through one helper, change it through
 * its setters, then force the pending redraw by drawing the stage or asking for the text bounds.
 * They then look at the field's children, its redraw flag, its bounds, the pixels read back or the
 * lines it traced. Child pointers and quad counts are meaningful only after such a redraw, so the
 * order of change, draw and check matters throughout.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../RenderFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/HAlign.h"
#include "engine/text/TextField.h"
#include "engine/text/VAlign.h"
#include "engine/textures/Texture.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/gpu/textures/Texture.h"
#include "runtime/xml/XML.h"

using engine::display::DisplayObject;
using engine::display::Image;
using engine::display::Quad;
using engine::display::QuadBatch;
using engine::text::BitmapFont;
using engine::text::HAlign;
using engine::text::TextField;
using engine::text::VAlign;
using engine::textures::Texture;
using runtime::Ref;
using runtime::make;

namespace {

class TextFieldTest : public render_test::RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // The sink holds a pointer to this fixture, so it has to be taken out again before the
        // fixture goes; TearDown does that ahead of the base class, which keeps late trace lines
        // out of a dying object.
        runtime::setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override
    {
        runtime::setTraceSink(nullptr);
        RenderTest::TearDown();
    }

    // The size of -1, the white colour and the default font "mini" are the values the "same"
    // column of the setter table repeats. The field is already on the stage when it is returned,
    // so the next drawStage() draws it.
    Ref<TextField> field(const char* text, const char* font = "mini", int width = 64, int height = 64)
    {
        auto f = make<TextField>(width, height, text, font, -1, 0xFFFFFF);
        root().addChild(f);
        return f;
    }

    // The child of the field of the given type, or null.
    template <class T>
    static T* childOf(TextField& f)
    {
        // Takes the first match in child order, and a subclass of T matches too. The pointer owns
        // nothing, so tests look the child up again after a redraw that may have swapped it.
        for (int i = 0; i < f.numChildren(); ++i)
            if (auto* c = dynamic_cast<T*>(f.getChildAt(i).get()))
                return c;
        return nullptr;
    }

    static int inkedPixels(const runtime::display::BitmapData& picture)
    {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += (render_test::pixelAt(picture, x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        return count;
    }

    std::vector<std::string> traces;
};

}

TEST_F(TextFieldTest, MiniFontIsRegisteredOnceOnFirstUse)
{
    // Nothing has asked for the font yet; making the first field is what registers it.
    EXPECT_EQ(TextField::getBitmapFont("mini"), nullptr);
    auto first = field("A");
    auto font = TextField::getBitmapFont("mini");
    ASSERT_TRUE(font);
    auto second = field("B");
    // The same object comes back, so the second field reused the registration and did not replace
    // it.
    EXPECT_EQ(TextField::getBitmapFont("mini"), font);
    EXPECT_FALSE(first->isRenderedText());
    // The registry lives in the engine root's custom data.
    EXPECT_TRUE(engine->customData().contains(TextField::BITMAP_FONT_DATA_NAME));
}

TEST_F(TextFieldTest, FontChoiceIsMadeWhenTheNameIsSet)
{
    // No font of this name is registered yet, so the field falls back to native text.
    auto f = field("A", "Fancy");
    EXPECT_TRUE(f->isRenderedText());
    auto fancy = make<BitmapFont>();
    EXPECT_EQ(TextField::registerBitmapFont(fancy, "Fancy"), "Fancy");
    f->setFontName("Fancy");
    EXPECT_TRUE(f->isRenderedText()) << "the same name changes nothing";
    // A detour through another name turns the next call into a real change, and only then is the
    // registry consulted again.
    f->setFontName("Other");
    f->setFontName("Fancy");
    EXPECT_FALSE(f->isRenderedText());
    // Without a name argument the font is registered under its own, which for a default-made font
    // is "mini".
    EXPECT_EQ(TextField::registerBitmapFont(make<BitmapFont>()), "mini");
}

TEST_F(TextFieldTest, OnlyChangesMarkTheFieldForRedraw)
{
    auto f = field("A");
    struct Setter {
        const char* name;
        std::function<void(TextField&)> same, other;
    };
    // Each row pairs a call that repeats the value field() starts with and one that differs from
    // it. A changed starting value has to be changed here too, or the "same" call would mark the
    // field. Width has no call for the unchanged case.
    const Setter setters[] = {
        { "text", [](TextField& t) { t.setText("A"); }, [](TextField& t) { t.setText("B"); } },
        { "fontSize", [](TextField& t) { t.setFontSize(-1); }, [](TextField& t) { t.setFontSize(16); } },
        { "color", [](TextField& t) { t.setColor(0xFFFFFF); }, [](TextField& t) { t.setColor(0xFF0000); } },
        { "hAlign", [](TextField& t) { t.setHAlign("center"); }, [](TextField& t) { t.setHAlign("left"); } },
        { "vAlign", [](TextField& t) { t.setVAlign("center"); }, [](TextField& t) { t.setVAlign("top"); } },
        { "bold", [](TextField& t) { t.setBold(false); }, [](TextField& t) { t.setBold(true); } },
        { "italic", [](TextField& t) { t.setItalic(false); }, [](TextField& t) { t.setItalic(true); } },
        { "underline", [](TextField& t) { t.setUnderline(false); }, [](TextField& t) { t.setUnderline(true); } },
        { "kerning", [](TextField& t) { t.setKerning(true); }, [](TextField& t) { t.setKerning(false); } },
        { "autoScale", [](TextField& t) { t.setAutoScale(false); }, [](TextField& t) { t.setAutoScale(true); } },
        { "fontName", [](TextField& t) { t.setFontName("mini"); }, [](TextField& t) { t.setFontName("Verdana"); } },
        { "width", [](TextField&) {}, [](TextField& t) { t.setWidth(30); } },
    };
    for (const Setter& s : setters) {
        SCOPED_TRACE(s.name);
        // A fresh field for each row keeps one setter's change from reaching the next; drawing it
        // first clears the flag that a new field starts with.
        auto t = field("A");
        drawStage();
        ASSERT_FALSE(t->requiresRedraw());
        s.same(*t);
        EXPECT_FALSE(t->requiresRedraw());
        s.other(*t);
        EXPECT_TRUE(t->requiresRedraw());
        drawStage();
        EXPECT_FALSE(t->requiresRedraw());
    }
}

TEST_F(TextFieldTest, RedrawsOnFlattenAndOnBoundsQuery)
{
    auto f = field("AB");
    ASSERT_TRUE(f->requiresRedraw());
    f->dispatchEventWith(engine::events::Event::FLATTEN);
    EXPECT_FALSE(f->requiresRedraw());
    f->setText("ABC");
    // Called for its side effect: the bounds depend on the laid out text, so the query carries out
    // the pending redraw.
    f->textBounds();
    EXPECT_FALSE(f->requiresRedraw());
}

TEST_F(TextFieldTest, InvalidAlignmentsAreRefusedAndKeepTheOldValue)
{
    auto f = field("A");
    f->setHAlign(HAlign::RIGHT);
    f->setVAlign(VAlign::BOTTOM);
    try {
        f->setHAlign("middle");
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid horizontal align: middle");
    }
    try {
        // Names are matched by case: "top" is valid, "Top" is not.
        f->setVAlign("Top");
        FAIL();
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid vertical align: Top");
    }
    // The setters check before they store, so the values set ahead of the refused calls are still
    // there.
    EXPECT_EQ(f->hAlign(), "right");
    EXPECT_EQ(f->vAlign(), "bottom");
    EXPECT_FALSE(HAlign::isValid("top"));
    EXPECT_TRUE(VAlign::isValid("center"));
}

TEST_F(TextFieldTest, BitmapTextIsOneQuadPerVisibleGlyphInItsOwnBatch)
{
    auto f = field("AB C");
    f->setHAlign(HAlign::LEFT);
    f->setVAlign(VAlign::TOP);
    drawStage();
    auto* batch = childOf<QuadBatch>(*f);
    ASSERT_TRUE(batch);
    EXPECT_FALSE(batch->touchable());
    // Four characters, but the space gets no quad: A, B and C make 3.
    EXPECT_EQ(batch->numQuads(), 3);
    EXPECT_EQ(childOf<Image>(*f), nullptr);
    const auto bounds = f->textBounds();
    // Bitmap text starts at the very edge of the box, where native text keeps a gutter of 2.
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    EXPECT_GT(bounds.width, 10);
    EXPECT_LT(bounds.height, 8);
    // The box, not the text, is the field's size and touch area.
    EXPECT_DOUBLE_EQ(f->width(), 64);
    // The point (60, 60) is far outside the glyphs yet inside the 64 x 64 box, so the hit falls on
    // the field's own quad. The batch is not touchable and cannot take it.
    EXPECT_EQ(f->hitTest({ 60, 60 }, true), childOf<Quad>(*f));
    // Native filters need native text; a field with a bitmap font refuses even an empty list.
    EXPECT_THROW(f->setNativeFilters(runtime::Value::newArray()), runtime::Error);
}

TEST_F(TextFieldTest, UnregisteredFontIsReportedOnceAndDrawsNothing)
{
    TextField::registerBitmapFont(make<BitmapFont>(), "pixel");
    auto f = field("AB", "pixel");
    drawStage();
    ASSERT_EQ(childOf<QuadBatch>(*f)->numQuads(), 2);
    TextField::unregisterBitmapFont("pixel");
    // The text change marks the field, so the next draw looks for the font and finds it gone. The
    // batch stays a child but is emptied, which keeps the old "AB" from showing.
    f->setText("ABC");
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(drawStage());
    EXPECT_EQ(childOf<QuadBatch>(*f)->numQuads(), 0);
    EXPECT_EQ(traces, std::vector<std::string> { "[Engine] Bitmap font not registered: pixel" });
    EXPECT_NO_THROW(f->textBounds());
    // Registered again, the field draws again.
    TextField::registerBitmapFont(make<BitmapFont>(), "pixel");
    // No setter ran since the font came back, so drawing alone must pick it up. Three quads show
    // that "ABC", set while the font was missing, was kept.
    drawStage();
    EXPECT_EQ(childOf<QuadBatch>(*f)->numQuads(), 3);
    EXPECT_FALSE(f->requiresRedraw());
}

TEST_F(TextFieldTest, TooManyGlyphsAreReportedOnceInsteadOfBreakingEveryFrame)
{
    // One more than the 8192 glyphs a field can hold.
    const std::string text(8193, 'A');
    auto f = field(text.c_str(), "mini", 100000, 20);
    f->setAutoScale(false);
    auto after = make<Quad>(4.0, 4.0);
    root().addChild(after);
    for (int i = 0; i < 3; ++i)
        EXPECT_NO_THROW(drawStage());
    EXPECT_EQ(childOf<QuadBatch>(*f)->numQuads(), 0);
    EXPECT_EQ(traces, std::vector<std::string> { "[Engine] Bitmap Font text is limited to 8192 characters." });
    // Dropping one character leaves exactly 8192, which is still accepted: the limit is inclusive.
    f->setText(text.substr(1));
    drawStage();
    EXPECT_EQ(childOf<QuadBatch>(*f)->numQuads(), 8192);
}

TEST_F(TextFieldTest, BorderIsAddedOnceAndFollowsSizeAndColour)
{
    auto f = field("A", "mini", 40, 20);
    // Counted before the border exists, so the test does not depend on how many children a field
    // has of its own.
    const int children = f->numChildren();
    f->setBorder(true);
    f->setBorder(true);
    EXPECT_EQ(f->numChildren(), children + 1);
    auto* border = childOf<engine::display::Sprite>(*f);
    ASSERT_TRUE(border);
    ASSERT_EQ(border->numChildren(), 4);
    f->setColor(0x00FF00);
    f->setWidth(50);
    // The lines are told apart by index: 0 is the top, 1 the right and 2 the bottom one.
    // Reordering them in the border breaks the checks below.
    auto line = [&](int i) { return static_cast<Quad*>(border->getChildAt(i).get()); };
    EXPECT_EQ(line(0)->color(), 0x00FF00u);
    EXPECT_EQ(line(3)->color(), 0x00FF00u);
    EXPECT_DOUBLE_EQ(line(0)->width(), 50);
    // Lines are one unit thick and lie inside the box: 50 - 1 = 49 for the right one, 20 - 1 = 19
    // for the bottom one.
    EXPECT_DOUBLE_EQ(line(1)->x(), 49);
    EXPECT_DOUBLE_EQ(line(1)->height(), 20);
    EXPECT_DOUBLE_EQ(line(2)->y(), 19);
    f->setBorder(false);
    EXPECT_FALSE(f->border());
    EXPECT_EQ(f->numChildren(), children);
}

TEST_F(TextFieldTest, NativeTextIsRenderedIntoATextureWithAGutter)
{
    auto f = field("Hi 你好", "Verdana", 64, 32);
    f->setFontSize(12);
    f->setHAlign(HAlign::LEFT);
    f->setVAlign(VAlign::TOP);
    EXPECT_TRUE(f->isRenderedText());
    auto picture = renderAndRead();
    auto* image = childOf<Image>(*f);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->touchable());
    EXPECT_EQ(childOf<QuadBatch>(*f), nullptr);
    // The image spans the whole box, whatever the size of the text in it.
    EXPECT_DOUBLE_EQ(image->width(), 64);
    EXPECT_DOUBLE_EQ(image->height(), 32);
    const auto bounds = f->textBounds();
    // With left and top alignment the text begins right after the gutter of 2.
    EXPECT_DOUBLE_EQ(bounds.x, 2);
    EXPECT_DOUBLE_EQ(bounds.y, 2);
    EXPECT_GT(bounds.width, 20);
    EXPECT_GT(inkedPixels(*picture), 40);

    // The Chinese glyphs have ink of their own, right of the Latin ones.
    f->setText("你好");
    auto chinese = renderAndRead();
    EXPECT_GT(inkedPixels(*chinese), 30);
    EXPECT_THROW(f->setHAlign("justify"), runtime::ArgumentError);
    EXPECT_NO_THROW(f->setNativeFilters(runtime::Value::newArray()));
}

TEST_F(TextFieldTest, NativeVerticalAlignmentShiftsByWholePixels)
{
    auto top = field("Text", "Verdana", 64, 40);
    top->setVAlign(VAlign::TOP);
    auto bottom = field("Text", "Verdana", 64, 40);
    bottom->setVAlign(VAlign::BOTTOM);
    const auto topBounds = top->textBounds();
    const auto bottomBounds = bottom->textBounds();
    EXPECT_DOUBLE_EQ(topBounds.y, 2);
    // The gutter is kept at the bottom as well: text 16 high in this box would start at 40 - 16 -
    // 2 = 22.
    EXPECT_DOUBLE_EQ(bottomBounds.y, 40 - bottomBounds.height - 2);
    EXPECT_DOUBLE_EQ(topBounds.height, bottomBounds.height);
}

TEST_F(TextFieldTest, NativeAutoScaleShrinksAndAlwaysEnds)
{
    const std::string longText(400, 'W');
    auto plain = field(longText.c_str(), "Verdana", 40, 20);
    plain->setFontSize(20);
    auto scaled = field(longText.c_str(), "Verdana", 40, 20);
    scaled->setFontSize(20);
    scaled->setAutoScale(true);
    // Both fields have the same text, box and font size, so only the scaling can make the
    // difference.
    EXPECT_LT(scaled->textBounds().height, plain->textBounds().height);
    // Sizes that never step below 5 must still end.
    for (double size : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300 }) {
        // Taking a small step off these sizes changes nothing: NaN and infinity stay what they
        // are, and 1e300 loses the step to rounding. NaN also fails every ordering comparison, so
        // a loop that waits for a small enough size would not end on its own.
        auto odd = field("WWW", "Verdana", 10, 10);
        odd->setFontSize(size);
        odd->setAutoScale(true);
        EXPECT_NO_THROW(odd->textBounds());
    }
}

// What a player reads: the lines of ink a field shows, counted as bands of inked rows.
TEST_F(TextFieldTest, NativeAutoScaleShrinksANumberOrAWordBeforeItWouldBreakIt)
{
    struct Case {
        const char* text;
        int width, height;
        int lines;
    };
    const Case cases[] = {
        // A three-digit bonus in a narrow field: one line, smaller, never "30" over "0".
        { "300", 30, 40, 1 },
        { "Wonderful", 40, 60, 1 },
        // Words that each fit a line still wrap between them.
        { "WW WW", 40, 60, 2 },
    };
    for (const Case& c : cases) {
        // The bands are counted over whole rows of the picture, so a field left from the previous
        // case would add its ink.
        root().removeChildren(0, -1, true);
        auto f = field(c.text, "Verdana", c.width, c.height);
        f->setFontSize(24);
        f->setBold(true);
        f->setAutoScale(true);
        f->setVAlign(VAlign::CENTER);
        // Dark ink on the white stage.
        f->setColor(0x000000);
        auto picture = renderAndRead();
        int bands = 0;
        bool inBand = false;
        // Started inside out, so the first inked pixel sets both. If nothing is inked, right -
        // left is negative and the width check fails.
        int left = c.width, right = -1;
        for (int y = 0; y < c.height; ++y) {
            bool inked = false;
            for (int x = 0; x < c.width; ++x) {
                // Anything that is not pure white counts, the soft edges of glyphs included.
                if ((render_test::pixelAt(*picture, x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    inked = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            // Counts only the step from a blank row to an inked one: ink in rows 5 to 9 and 20 to
            // 24 gives 2 bands, however tall each is.
            bands += inked && !inBand;
            inBand = inked;
        }
        EXPECT_EQ(bands, c.lines) << c.text;
        // The gutter takes 2 on each side, which leaves 26 for the text in the field that is 30
        // wide.
        EXPECT_LE(f->textBounds().width, c.width - 4) << c.text;
        if (c.lines == 1) {
            // Guards against shrinking too far: in the 30 wide field the ink has to span more than
            // 15 pixels.
            EXPECT_GT(right - left, c.width / 2) << c.text;
        }
    }

    // Text written without spaces breaks between its characters: it wraps at its full size.
    root().removeChildren(0, -1, true);
    auto wrapped = field("你好你好", "Verdana", 60, 64);
    wrapped->setFontSize(24);
    auto scaled = field("你好你好", "Verdana", 60, 64);
    scaled->setFontSize(24);
    scaled->setAutoScale(true);
    // More than one line at size 24, so the text did wrap; equal bounds then show that auto scale
    // left the size alone.
    EXPECT_GT(wrapped->textBounds().height, 40);
    EXPECT_TRUE(scaled->textBounds().equals(wrapped->textBounds())) << scaled->textBounds().toString();
}

TEST_F(TextFieldTest, EmptyBoxDrawsNatively)
{
    auto f = field("A", "Verdana", 0, 0);
    EXPECT_NO_THROW(drawStage());
    // The redraw counts as done even with no area to render into, so the field does not try again
    // every frame.
    EXPECT_FALSE(f->requiresRedraw());
}

TEST_F(TextFieldTest, SwitchingFontKindsSwapsTheContents)
{
    auto f = field("AB", "Verdana");
    drawStage();
    ASSERT_TRUE(childOf<Image>(*f));
    auto nativeTexture = childOf<Image>(*f)->texture();
    f->setFontName("mini");
    EXPECT_FALSE(f->isRenderedText());
    drawStage();
    // The contents of the old kind have to leave, or both texts would show on top of each other.
    EXPECT_EQ(childOf<Image>(*f), nullptr);
    ASSERT_TRUE(childOf<QuadBatch>(*f));
    f->setFontName("Verdana");
    drawStage();
    EXPECT_TRUE(childOf<Image>(*f));
    EXPECT_EQ(childOf<QuadBatch>(*f), nullptr);
}

TEST_F(TextFieldTest, DisposedNativeFieldCanBeRedrawn)
{
    auto f = field("Hello", "Verdana");
    drawStage();
    // Holding the texture keeps the object alive past dispose(), so its state can be asked and the
    // new one compared with it.
    auto oldTexture = childOf<Image>(*f)->texture();
    f->dispose();
    EXPECT_TRUE(oldTexture->base()->isDisposed());
    f->redrawUnBitmapFontTextField();
    auto* image = childOf<Image>(*f);
    ASSERT_TRUE(image);
    EXPECT_NE(image->texture(), oldTexture);
    EXPECT_FALSE(image->texture()->base()->isDisposed());
    EXPECT_GT(inkedPixels(*renderAndRead()), 10);
}

TEST_F(TextFieldTest, RedrawUnBitmapFontDrawsABitmapFieldNatively)
{
    auto f = field("AB");
    drawStage();
    // "mini" is still registered here; the call overrides the choice made from the font name and
    // turns the field to native text.
    f->redrawUnBitmapFontTextField();
    EXPECT_TRUE(f->isRenderedText());
    EXPECT_TRUE(childOf<Image>(*f));
    EXPECT_EQ(childOf<QuadBatch>(*f), nullptr);
}

TEST_F(TextFieldTest, MiniFontGolden)
{
    // The picture is compared as a whole, so the stage colour, the offset of 1 and the text are
    // all part of the golden; changing one of them calls for a new golden.
    engine->stage()->setColor(0x102030);
    auto f = field("The quick\nbrown fox\njumps 0123\n456789 !?\nÀÉÎÕÜçß€£\n{[(<@#$%>)]}", "mini", 64, 64);
    f->setHAlign(HAlign::LEFT);
    f->setVAlign(VAlign::TOP);
    f->setX(1);
    f->setY(1);
    expectMatchesGolden(*renderAndRead(), "mini_font");
}
