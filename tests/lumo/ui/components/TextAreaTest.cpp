// The multi-line text area and its native editor on the real shell's engine: the multi-line
// entry and its wrapping mirror, taps and the caret, the snapshot, the back key, the
// background skins, forwarded styles and events, and selection errors.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "lumo/ui/components/TextArea.h"
#include "lumo/ui/components/TextAreaTextEditor.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/StageText.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextInput.h"
#include "runtime/ui/Mouse.h"
#include "support/PageTest.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/text/StageTextField.h"

using lumo::ui::components::TextArea;
using lumo::ui::components::TextAreaTextEditor;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using runtime::geom::Point;
using runtime::text::StageText;

namespace {

// The area is made with the fixture but joins the stage only in place() or in the test itself, so
// a test can set text, focus or skins before anything has been drawn. Every event listened to is
// appended to one list by name, which lets tests check order and repeats.
class TextAreaFixture : public testing_support::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The listeners go on before the test body runs, so events sent by calls made before the
        // area is placed are recorded too.
        for (const char* type : { "change", "enter", "focusIn", "focusOut" })
            listenTo(type);
    }
    void listenTo(const char* type)
    {
        // The closure keeps the bare pointer to the name, so listenTo must be given strings that
        // outlive the area, as the literals above do.
        area->addEventListener(type, runtime::Listener::fn([this, type] { events.emplace_back(type); }));
    }
    // Puts the area at (40, 300), the offset that taps and hovers in stage coordinates have to
    // add. The frames let it draw, and editor() and its helpers may be used only after that.
    void place(double width = 200, double height = 120)
    {
        area->setX(40);
        area->setY(300);
        area->setSize(width, height);
        engine->stage()->addChild(area);
        frames(3);
    }
    // The hosted editor once the area has drawn.
    TextAreaTextEditor& editor() { return dynamic_cast<TextAreaTextEditor&>(*area->editor()); }
    // Null when the editor runs on something other than a StageText, so tests assert it before
    // relying on it.
    StageText* nativeEntry() { return dynamic_cast<StageText*>(editor().stageTextObject().get()); }
    // The measuring mirror is a text field as well, so it is ruled out by identity: focus there
    // would not mean that the user is editing.
    bool editorHasFocus()
    {
        auto* focus = nativeStage->focus();
        return focus && dynamic_cast<runtime::text::TextField*>(focus) && focus != editor().measureTextField().get();
    }
    // The active end of the selection, which is the caret's place when nothing is selected.
    int32_t caret() { return nativeEntry()->selectionActiveIndex(); }
    static Ref<engine::display::Image> skin(int width, int height, uint32_t argb)
    {
        return make<engine::display::Image>(engine::textures::Texture::fromColor(width, height, argb));
    }

    Ref<TextArea> area = make<TextArea>();
    std::vector<std::string> events;
};

using TextAreaEditor = TextAreaFixture;

TEST_F(TextAreaEditor, TheNativeEntryAndItsMirrorAreMultiLineAndWrapAtTheEditorsWidth)
{
    place(200, 120);
    ASSERT_TRUE(nativeEntry());
    EXPECT_TRUE(nativeEntry()->multiline());
    const auto& mirror = editor().measureTextField();
    EXPECT_TRUE(mirror->multiline());
    EXPECT_TRUE(mirror->wordWrap());
    // The area has no padding here, so the mirror must wrap at the full 200 given to place().
    EXPECT_DOUBLE_EQ(mirror->width(), 200);
    EXPECT_TRUE(editor().getProperty("multiline").toBoolean());
    EXPECT_TRUE(editor().getProperty("wordWrap").toBoolean());

    // Enter is announced and, in a multi-line entry, starts a new line.
    area->setFocus();
    frames(3);
    ASSERT_TRUE(editorHasFocus());
    runtime::text::TextInput::text("one");
    // The same event object takes both steps: the dispatch lets listeners hear Enter, and
    // TextInput::key then applies it to the text, which gives the line break between "one" and
    // "two".
    runtime::events::KeyboardEvent enter("keyDown", 13, 13);
    nativeStage->focus()->dispatchEvent(enter);
    runtime::text::TextInput::key(enter);
    runtime::text::TextInput::text("two");
    EXPECT_EQ(area->text(), "one\ntwo");
    EXPECT_NE(std::find(events.begin(), events.end(), "enter"), events.end());
}

TEST_F(TextAreaEditor, WithoutTheNativeEntryTheFallbackFieldIsMultiLine)
{
    // This has to come before place(), because the editor looks for its native entry when it is
    // first drawn.
    runtime::ClassRegistry::unregisterClass("runtime.text.StageText");
    place();
    auto* fallback = dynamic_cast<toolkit::text::StageTextField*>(editor().stageTextObject().get());
    ASSERT_TRUE(fallback);
    EXPECT_TRUE(fallback->getProperty("multiline").toBoolean());
}

TEST_F(TextAreaEditor, ATapOnAWrappedLinePutsTheCaretOnThatLine)
{
    area->setText("alpha beta gamma delta epsilon zeta eta theta iota kappa");
    place(120, 200);
    const auto& mirror = editor().measureTextField();
    // Line indices start at 0, so more than two lines are needed for the third line, index 2, to
    // exist.
    ASSERT_GT(mirror->numLines(), 2);
    // A character of the third line, tapped on its right half.
    int32_t index = -1;
    for (int32_t i = 0; i < mirror->length(); ++i) {
        auto box = mirror->getCharBoundaries(i);
        if (box && mirror->getLineIndexAtPoint(box->x + 1, box->y + 1) == 2) {
            index = i + 1;
            break;
        }
    }
    ASSERT_GE(index, 0);
    auto box = *mirror->getCharBoundaries(index);
    // One unit inside the right edge is nearer to the gap after the character than to the one
    // before it, so a tap on character 12 must give caret 13.
    Point tap(box.right() - 1, box.y + box.height / 2);
    editor().setFocus(&tap);
    frames(3);
    ASSERT_TRUE(editorHasFocus());
    EXPECT_EQ(caret(), index + 1);

    // Left of the content: the start; right of everything below the last line: the end.
    nativeStage->setFocus(nullptr);
    frames(3);
    // The point is still level with the third line, yet the caret must go to 0 and not to that
    // line's start: being left of the content decides by itself.
    Point left(-4, box.y + 1);
    editor().setFocus(&left);
    frames(3);
    EXPECT_EQ(caret(), 0);
}

TEST_F(TextAreaEditor, TheSnapshotShowsEveryLineAndHidesWhenTheTextEmpties)
{
    place(200, 120);
    // As long as there has been no text, no snapshot is made at all.
    EXPECT_FALSE(editor().snapshot());
    area->textEditorProperties()->setProperty("color", Value(0x000000));
    area->textEditorProperties()->setProperty("fontSize", Value(16));
    area->setText("first\nsecond\nthird");
    frames(3);
    auto snapshot = editor().snapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(snapshot->visible());
    EXPECT_FALSE(nativeEntry()->visible());

    // The bitmap starts fully transparent, so alpha alone tells where text was drawn, whatever its
    // colour. The entry can be drawn into it although it is hidden behind the snapshot.
    auto picture = make<runtime::display::BitmapData>(200, 120, true, 0);
    nativeEntry()->drawViewPortToBitmapData(picture.get());
    int inkedRows = 0;
    // A row counts once, at its first pixel more than half opaque, so the faint edges of smoothed
    // glyphs do not add rows.
    for (int y = 0; y < 120; ++y) {
        bool inked = false;
        for (int x = 0; x < 200 && !inked; ++x)
            inked = (picture->getPixel32(x, y) >> 24) > 0x80;
        inkedRows += inked;
    }
    // Three lines of 16-pixel text take far more rows than one.
    EXPECT_GT(inkedRows, 30);

    area->setText("");
    frames(3);
    // The image held from before is checked: emptying the text hides it.
    EXPECT_FALSE(snapshot->visible());
}

TEST_F(TextAreaEditor, TheBackKeyEndsEditingAndTheSnapshotReturnsScrolledToTheStart)
{
    area->setText("some text that is long enough to need a few lines in a narrow area");
    place(100, 60);
    area->setFocus();
    frames(3);
    ASSERT_TRUE(editorHasFocus());
    // Drops the change from setText and the focusIn, so that the comparison below can demand
    // focusOut and nothing else.
    events.clear();
    runtime::events::KeyboardEvent back("keyDown", 0, 16777238);
    nativeStage->focus()->dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
    // No frame has run since the dispatch, so focus must be given up while the key is being
    // handled.
    EXPECT_FALSE(editorHasFocus());
    EXPECT_EQ(events, (std::vector<std::string> { "focusOut" }));
    // Ending the edit leaves the caret near the beginning, at 1, which brings the view back to the
    // first line.
    EXPECT_EQ(caret(), 1);
    // The swap from the native entry to the snapshot happens when the editor next draws, not in
    // the key handler.
    frames(3);
    ASSERT_TRUE(editor().snapshot());
    EXPECT_TRUE(editor().snapshot()->visible());
    EXPECT_FALSE(nativeEntry()->visible());
}

TEST_F(TextAreaEditor, ATinyEditorStillGetsAOnePixelViewPort)
{
    engine->stage()->setStageWidth(320);
    engine->stage()->setStageHeight(480);
    ASSERT_DOUBLE_EQ(engine->contentScaleFactor(), 2);
    // This local editor hides the fixture's editor() and is used without a TextArea around it.
    auto editor = make<TextAreaTextEditor>();
    // At scale 2 this is 0.8 by 0.4 pixels, less than one pixel each way, and the view port must
    // still be 1 by 1.
    editor->setSize(0.4, 0.2);
    engine->stage()->addChild(editor);
    frames(3);
    auto* entry = dynamic_cast<StageText*>(editor->stageTextObject().get());
    ASSERT_TRUE(entry);
    EXPECT_DOUBLE_EQ(entry->viewPort().width, 1);
    EXPECT_DOUBLE_EQ(entry->viewPort().height, 1);
}

TEST_F(TextAreaFixture, ANullTextIsEmptyAndChangesOnlyWhenTheTextDid)
{
    // The text is empty already, so null turning into "" is no change and sends nothing. After
    // "hi" the same call does change it, which makes two events in all. Neither waits for the area
    // to be on the stage.
    area->setProperty("text", Value(nullptr));
    EXPECT_EQ(area->text(), "");
    EXPECT_TRUE(events.empty());
    area->setText("hi");
    area->setProperty("text", Value(nullptr));
    EXPECT_EQ(area->text(), "");
    EXPECT_EQ(events, (std::vector<std::string> { "change", "change" }));
}

TEST_F(TextAreaFixture, FocusAndSelectionAskedBeforeTheFirstDrawAreCarriedOut)
{
    area->setText("hello");
    // No editor exists yet, so the area has to remember both requests and hand them on once it has
    // one.
    area->setFocus();
    // A single argument sets both ends of the selection, so anchor and caret are both expected at
    // 3.
    area->selectRange(3);
    place();
    frames(3);
    EXPECT_TRUE(editorHasFocus());
    EXPECT_NE(std::find(events.begin(), events.end(), "focusIn"), events.end());
    EXPECT_EQ(nativeEntry()->selectionAnchorIndex(), 3);
    EXPECT_EQ(caret(), 3);
}

TEST_F(TextAreaFixture, SelectionsOutsideTheTextAreRangeErrors)
{
    // The area is never placed here: the limits are checked at the call against the area's own
    // text, with no editor needed.
    area->setText("hello");
    try {
        area->selectRange(-1, 2);
        ADD_FAILURE() << "no error";
    } catch (const runtime::RangeError& error) {
        EXPECT_STREQ(error.what(), "Expected start index >= 0. Received -1.");
    }
    try {
        area->selectRange(2, 6);
        ADD_FAILURE() << "no error";
    } catch (const runtime::RangeError& error) {
        // Only the two numbers are required, the length 5 and the rejected end 6, so the wording
        // around them is left open.
        const std::string message = error.what();
        EXPECT_NE(message.find('5'), std::string::npos) << message;
        EXPECT_NE(message.find('6'), std::string::npos) << message;
    }
    // An index equal to the length is valid: it is the place after the last character.
    EXPECT_NO_THROW(area->selectRange(5));
}

TEST_F(TextAreaFixture, FontSizesReachTheEditorInDevicePixels)
{
    engine->stage()->setStageWidth(320);
    engine->stage()->setStageHeight(480);
    area->textEditorProperties()->setProperty("fontSize", Value(12));
    area->textEditorProperties()->setProperty("maxChars", Value(140));
    // An unknown style name must neither throw nor keep the styles beside it from arriving.
    area->textEditorProperties()->setProperty("noSuchStyle", Value(1));
    place();
    // The 320 by 480 stage gives a scale of 2, so 12 becomes 24. maxChars is a count and not a
    // length, so 140 passes through unscaled.
    EXPECT_EQ(editor().fontSize(), 24);
    EXPECT_EQ(editor().maxChars(), 140);
    EXPECT_EQ(nativeEntry()->fontSize(), 24);
    // The mirror measures in stage units.
    EXPECT_EQ(editor().measureTextField()->defaultTextFormat()->size().toNumber(), 12);
}

TEST_F(TextAreaFixture, ATapFocusesWhereItLandsAndATapWhileEditingLeavesTheCaret)
{
    area->setText("abcdef");
    place(200, 120);
    // Four units into the text is within the left half of the first letter, so the caret goes
    // before it.
    tap(40 + 4, 300 + 10);
    frames(3);
    ASSERT_TRUE(editorHasFocus());
    EXPECT_EQ(caret(), 0);
    // The caret is moved to the end by hand. A tap that still placed it would bring it back to 0,
    // so finding 6 shows that the tap was left alone.
    nativeEntry()->selectRange(6, 6);
    tap(40 + 2, 300 + 10);
    frames(3);
    EXPECT_EQ(caret(), 6);
}

TEST_F(TextAreaFixture, TheFirstBackgroundGivesTheSizeAndSkinsFollowTheState)
{
    // The three skins differ in size, so the checks can tell which one the area took its own size
    // from.
    auto normal = skin(180, 90, 0xFF203040);
    auto focused = skin(240, 100, 0xFF406080);
    auto disabled = skin(60, 30, 0xFF808080);
    area->setBackgroundSkin(normal);
    area->setBackgroundFocusedSkin(focused);
    area->setBackgroundDisabledSkin(disabled);
    area->setPaddingLeft(10);
    area->setPaddingTop(6);
    // place() is avoided because it sets a size, and the area would then not take one from its
    // skin.
    engine->stage()->addChild(area);
    frames(3);
    EXPECT_DOUBLE_EQ(area->width(), 180);
    EXPECT_DOUBLE_EQ(area->height(), 90);
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(focused->visible());
    EXPECT_DOUBLE_EQ(editor().x(), 10);
    EXPECT_DOUBLE_EQ(editor().y(), 6);
    // The padding comes off the skin's size: 180 - 10 = 170 wide and 90 - 6 = 84 high.
    EXPECT_DOUBLE_EQ(editor().width(), 170);
    EXPECT_DOUBLE_EQ(editor().height(), 84);

    area->setFocus();
    frames(3);
    EXPECT_TRUE(focused->visible());
    EXPECT_FALSE(normal->visible());
    EXPECT_DOUBLE_EQ(area->width(), 180);
    // The focused skin is 240 wide by itself, so it must be fitted to the area and not the area to
    // it.
    EXPECT_DOUBLE_EQ(focused->width(), 180);

    nativeStage->setFocus(nullptr);
    area->setIsEnabled(false);
    frames(3);
    EXPECT_TRUE(disabled->visible());
    EXPECT_FALSE(normal->visible());
    EXPECT_FALSE(focused->visible());
    EXPECT_FALSE(editor().isEnabled());
    EXPECT_FALSE(nativeEntry()->editable());
    EXPECT_EQ(events, (std::vector<std::string> { "focusIn", "focusOut" }));
}

TEST_F(TextAreaFixture, HoveringShowsTheTextBeamWhereThereIsAPointer)
{
    // Cursor and pointer support are static state shared by the whole process, so the test sets
    // both before relying on them.
    runtime::ui::Mouse::setSupportsCursor(true);
    runtime::ui::Mouse::setCursor("auto");
    place(200, 120);
    // The area covers x 40 to 240 and y 300 to 420, so this point is over it and (600, 900) is
    // well outside.
    touch("hover", 60, 320);
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "ibeam");
    touch("hover", 600, 900);
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "auto");

    runtime::ui::Mouse::setSupportsCursor(false);
    touch("hover", 60, 320);
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "auto");
}

}
