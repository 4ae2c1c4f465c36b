/*
 * Exercises the stage text editor once with the native `StageText` entry and once with the
 * `StageTextField` fallback, which comes into play when the native class is missing from the class
 * registry. The shared fixture chooses the kind by unregistering the class before the editor
 * reaches the stage, and its helpers read either kind through one call. Entries become ready
 * through the event loop, so the tests act, call `settle()`, and then look at the entry, the
 * snapshot, the measuring field and the log of events. Two smaller groups follow: one removes each
 * class the native entry needs in turn, the other drives the fallback entry with no editor around
 * it.
 */
#include "ToolkitFixture.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/StageText.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextInput.h"
#include "toolkit/controls/text/StageTextTextEditor.h"
#include "toolkit/core/ToolkitEventType.h"
#include "toolkit/text/StageTextField.h"
#include "support/Thrown.h"

using runtime::make;
using runtime::Ref;
using runtime::Value;
using runtime::geom::Point;
using runtime::geom::Rectangle;
using runtime::text::StageText;
using toolkit::controls::text::StageTextTextEditor;
using toolkit::text::StageTextField;

namespace {

// Members both kinds of native entry have, read for the checks.
template <class F>
auto onEntry(runtime::events::EventDispatcher& entry, F&& f)
{
    // The two entry classes are reached through their common dispatcher base, so the type is found
    // at run time. `f` is instantiated for both and has to return the same type for each, or the
    // deduced return type does not compile.
    if (auto* native = dynamic_cast<StageText*>(&entry))
        return f(*native);
    // A reference cast throws `std::bad_cast` if the entry is of neither kind, so a wrong type
    // fails the test instead of being read.
    return f(dynamic_cast<StageTextField&>(entry));
}

// Runs as the native entry and the validation need: posted completions, then a frame
// with validation and drawing.
class EditorTest : public toolkit_test::ToolkitTest, public testing::WithParamInterface<bool> {
protected:
    // Built before `SetUp()` takes the native class away. The fallback runs still get their
    // fallback entry, because the class is looked up when the editor reaches the stage, not when
    // it is made.
    Ref<StageTextTextEditor> editor = make<StageTextTextEditor>();
    std::vector<std::string> events;

    void SetUp() override
    {
        // The base fixture comes first; the unregistering must then happen before a test adds the
        // editor to the stage.
        ToolkitTest::SetUp();
        if (!nativeEntryAvailable())
            runtime::ClassRegistry::unregisterClass("runtime.text.StageText");
        // `type` is captured by value as a pointer to a string literal, which outlives the loop
        // and the listener.
        for (const char* type : { "change", "enter", "focusIn", "focusOut" })
            editor->addEventListener(type, runtime::Listener::fn([this, type] { events.emplace_back(type); }));
        // The snapshot and bitmap checks below count on these 50 by 20 stage units.
        editor->setSize(50, 20);
    }

    bool nativeEntryAvailable() const { return GetParam(); }

    void settle()
    {
        // Each round runs the loop before the frame, so what a completion invalidates is validated
        // in the same round. Further rounds pick up work that the earlier ones posted.
        for (int i = 0; i < 3; ++i) {
            loop().iterate();
            frame();
        }
        drawStage();
    }

    // Usable only while the editor is on a stage: off it there is no entry, and this would
    // dereference null. Fetch it again after each stage visit, since the next visit makes another
    // object.
    runtime::events::EventDispatcher& entry() { return *editor->stageTextObject(); }
    Rectangle viewPort() { return onEntry(entry(), [](auto& e) { return e.viewPort(); }); }
    // Read by property name, which both entry classes answer, so no cast is needed.
    bool entryVisible() { return entry().getProperty("visible").toBoolean(); }
    int32_t caret() { return onEntry(entry(), [](auto& e) { return e.selectionActiveIndex(); }); }
    bool entryHasFocus()
    {
        // The entry counts as focused when it is on a stage and the native focus is some text
        // field other than the hidden measuring field, which is on the native stage too.
        auto* focus = nativeStage->focus();
        return focus && onEntry(entry(), [](auto& e) { return e.stage() != nullptr; })
            && dynamic_cast<runtime::text::TextField*>(focus) && focus != editor->measureTextField().get();
    }
    void unfocus() { nativeStage->setFocus(nullptr); }
    // Device pixels are twice the stage units.
    void useScaleFactorTwo()
    {
        // Only the stage's own units are halved, so the 50 by 20 editor covers 100 by 40 device
        // pixels.
        stage().setStageWidth(kWidth / 2);
        stage().setStageHeight(kHeight / 2);
    }
};

INSTANTIATE_TEST_SUITE_P(Entry, EditorTest, testing::Values(true, false),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "Native" : "Fallback"; });

}

TEST_P(EditorTest, MakesAnEntryOnEveryStageVisitAndDisposesItOnLeaving)
{
    // Counted before the editor arrives, so the later checks see only what it adds and takes away.
    const int nativeChildren = nativeStage->numChildren();
    stage().addChild(editor);
    ASSERT_TRUE(editor->stageTextObject());
    EXPECT_EQ(dynamic_cast<StageText*>(editor->stageTextObject().get()) != nullptr, nativeEntryAvailable());
    EXPECT_EQ(dynamic_cast<StageTextField*>(editor->stageTextObject().get()) != nullptr, !nativeEntryAvailable());
    ASSERT_TRUE(editor->measureTextField());
    EXPECT_EQ(editor->measureTextField()->parent(), nativeStage.get());
    EXPECT_FALSE(editor->measureTextField()->visible());
    settle();
    EXPECT_TRUE(onEntry(entry(), [](auto& e) { return e.stage(); }) == nativeStage.get());
    // One of the two is the hidden measuring field, which leaves one for the entry.
    EXPECT_EQ(nativeStage->numChildren(), nativeChildren + 2);

    // Holding the old entry lets its listeners be checked after removal. It also keeps its address
    // from being used again, so the comparison with the second entry means something.
    auto first = editor->stageTextObject();
    editor->removeFromParent();
    EXPECT_FALSE(editor->stageTextObject());
    EXPECT_FALSE(editor->measureTextField());
    EXPECT_EQ(nativeStage->numChildren(), nativeChildren);
    EXPECT_FALSE(first->hasEventListener("change"));

    stage().addChild(editor);
    EXPECT_NE(editor->stageTextObject(), first);
    settle();
    // Disposing while still on the stage has to clean up just as removal does.
    editor->dispose();
    EXPECT_FALSE(editor->stageTextObject());
    EXPECT_EQ(nativeStage->numChildren(), nativeChildren);
}

TEST_P(EditorTest, ViewPortInDevicePixelsFollowsMovesEveryFrameAndResizesAtDraw)
{
    useScaleFactorTwo();
    auto holder = make<engine::display::Sprite>();
    stage().addChild(holder);
    holder->addChild(editor);
    editor->setX(10.4);
    editor->setY(20.6);
    settle();
    // Positions are scaled and then rounded to whole pixels: 10.4 * 2 = 20.8 gives 21, and 20.6 *
    // 2 = 41.2 gives 41. The size is 50 * 2 by 20 * 2.
    EXPECT_TRUE(viewPort().equals(Rectangle(21, 41, 100, 40))) << viewPort().toString();

    // Moved by an ancestor (no draw): the position follows at render, the size stays.
    holder->setX(3);
    // Now at 13.4 in stage units: 13.4 * 2 = 26.8, rounded to 27.
    drawStage();
    EXPECT_TRUE(viewPort().equals(Rectangle(27, 41, 100, 40))) << viewPort().toString();

    // Scaling alone leaves the old width at render; the new one is taken when the size is
    // invalidated and validated, as 50 * 1.5 * 2 = 150.
    editor->setScaleX(1.5);
    drawStage();
    EXPECT_EQ(viewPort().width, 100);
    editor->invalidate("size");
    settle();
    EXPECT_EQ(viewPort().width, 150);
}

TEST_P(EditorTest, SnapshotStandsInForTheEntryWhileNotEditing)
{
    useScaleFactorTwo();
    stage().addChild(editor);
    settle();
    // Empty text: no snapshot yet, and the unfocused entry stays hidden.
    EXPECT_FALSE(editor->snapshot());
    EXPECT_FALSE(entryVisible());

    editor->setText("Hello");
    settle();
    auto snapshot = editor->snapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(snapshot->visible());
    EXPECT_FALSE(entryVisible());
    // The size is in stage units, so the scale factor of two must not show here.
    EXPECT_DOUBLE_EQ(snapshot->width(), 50);
    EXPECT_DOUBLE_EQ(snapshot->height(), 20);
    auto texture = snapshot->texture();

    // Same size: the picture is refilled in place.
    editor->setText("Hello again");
    settle();
    EXPECT_EQ(editor->snapshot()->texture(), texture);
    // A wider editor needs a picture of another size, so the texture cannot be kept.
    editor->setSize(60, 20);
    settle();
    EXPECT_NE(editor->snapshot()->texture(), texture);
    EXPECT_DOUBLE_EQ(editor->snapshot()->width(), 60);

    // Emptied: the snapshot hides and the entry itself shows.
    editor->setText("");
    settle();
    EXPECT_FALSE(snapshot->visible());
    // Unlike at the start of the test, where the text was empty as well but no snapshot had been
    // made and the entry stayed hidden.
    EXPECT_TRUE(entryVisible());
}

TEST_P(EditorTest, SnapshotShowsTheText)
{
    stage().addChild(editor);
    editor->setColor(0x000000);
    editor->setText("WWW");
    settle();
    ASSERT_TRUE(editor->snapshot());
    // The picture the entry drew has ink in it.
    auto picture = make<runtime::display::BitmapData>(50, 20, true, 0);
    // The bitmap has to match the view port exactly; at scale one that is the editor's 50 by 20.
    onEntry(entry(), [&](auto& e) { e.drawViewPortToBitmapData(picture.get()); });
    int inked = 0;
    // The top byte is alpha. The bitmap starts fully transparent, so a pixel more than half opaque
    // can only come from the drawing.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x)
            inked += (picture->getPixel32(x, y) >> 24) > 0x80;
    EXPECT_GT(inked, 10);
}

TEST_P(EditorTest, FocusAskedBeforeTheEntryIsReadyArrivesAfterIt)
{
    stage().addChild(editor);
    editor->setText("abc");
    // Setting the text has already logged a change, which would spoil the exact comparison below.
    events.clear();
    // The entry is not ready until the loop has run, so the request has to be kept and carried out
    // later.
    editor->setFocus();
    EXPECT_FALSE(entryHasFocus());
    settle();
    EXPECT_TRUE(entryHasFocus());
    EXPECT_EQ(events, (std::vector<std::string> { "focusIn" }));
    // Without a tap position the caret goes to the end of the text.
    EXPECT_EQ(caret(), 3);
    ASSERT_TRUE(editor->snapshot() == nullptr || !editor->snapshot()->visible());
    EXPECT_TRUE(entryVisible());

    unfocus();
    settle();
    EXPECT_EQ(events.back(), "focusOut");
    ASSERT_TRUE(editor->snapshot());
    EXPECT_TRUE(editor->snapshot()->visible());
    EXPECT_FALSE(entryVisible());
}

TEST_P(EditorTest, TapPositionSetsTheCaret)
{
    stage().addChild(editor);
    editor->setText("abcd");
    settle();
    // The box of the "b". With no scaling in this test, its coordinates serve as editor
    // coordinates too.
    const auto box = editor->measureTextField()->getCharBoundaries(1);
    ASSERT_TRUE(box);
    struct Case {
        const char* what;
        Point tap;
        int32_t caret;
    };
    // The caret lands on the character edge nearest the tap: one unit inside the right edge of "b"
    // gives 2, one inside its left edge gives 1. Taps beyond the text clamp to 0 or to the length,
    // 4.
    const Case cases[] = {
        { "left of the text", { -3, box->y + 1 }, 0 },
        { "right half of b", { box->right() - 1, box->y + 1 }, 2 },
        { "left half of b", { box->x + 1, box->y + 1 }, 1 },
        { "past the end", { 48, box->y + 1 }, 4 },
    };
    for (const auto& c : cases) {
        // Each case starts unfocused, so that its caret comes from a fresh focus request and not
        // from the case before.
        unfocus();
        settle();
        editor->setFocus(&c.tap);
        settle();
        EXPECT_TRUE(entryHasFocus()) << c.what;
        EXPECT_EQ(caret(), c.caret) << c.what;
    }
}

TEST_P(EditorTest, EnterIsAnnouncedAndBackLeavesTheEntry)
{
    stage().addChild(editor);
    editor->setFocus();
    settle();
    ASSERT_TRUE(entryHasFocus());
    events.clear();

    runtime::events::KeyboardEvent enter("keyDown", 13, 13);
    // Sent straight to the entry, where the editor listens; the editor repeats it as its own event
    // without preventing the default.
    entry().dispatchEvent(enter);
    EXPECT_EQ(events, (std::vector<std::string> { "enter" }));
    EXPECT_FALSE(enter.isDefaultPrevented());

    runtime::events::KeyboardEvent back("keyDown", 0, 16777238);
    entry().dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
    // The focus is gone, and announced as gone, by the time the dispatch returns; there is no
    // `settle()` in between.
    EXPECT_FALSE(entryHasFocus());
    EXPECT_EQ(events, (std::vector<std::string> { "enter", "focusOut" }));
}

TEST_P(EditorTest, TypingChangesTheEditorsText)
{
    stage().addChild(editor);
    editor->setText("ab");
    editor->setFocus();
    settle();
    events.clear();
    // Typed into whatever has the native focus. Focusing left the caret at the end, so the "c" is
    // appended.
    runtime::text::TextInput::text("c");
    EXPECT_EQ(editor->text(), "abc");
    EXPECT_EQ(events, (std::vector<std::string> { "change" }));
    // Setting the same text again is no change.
    editor->setText("abc");
    EXPECT_EQ(events.size(), 1u);
}

TEST_P(EditorTest, StylesReachTheEntryAndTheMirrorInTheirUnits)
{
    useScaleFactorTwo();
    stage().addChild(editor);
    // The font size is in device pixels: the entry takes 24 as it is, while the mirror works in
    // stage units and gets 24 / 2 = 12.
    editor->setFontSize(24);
    editor->setFontWeight("bold");
    editor->setColor(0x336699);
    editor->setTextAlign("end");
    editor->setDisplayAsPassword(true);
    editor->setMaxChars(5);
    editor->setRestrict("0-9");
    editor->setReturnKeyLabel("go");
    editor->setSoftKeyboardType("number");
    settle();
    EXPECT_EQ(entry().getProperty("fontSize").toInt32(), 24);
    EXPECT_EQ(entry().getProperty("fontWeight").toString(), "bold");
    EXPECT_EQ(entry().getProperty("color").toUint32(), 0x336699u);
    EXPECT_EQ(entry().getProperty("textAlign").toString(), "end");
    EXPECT_TRUE(entry().getProperty("displayAsPassword").toBoolean());
    EXPECT_EQ(entry().getProperty("maxChars").toInt32(), 5);
    EXPECT_EQ(entry().getProperty("restrict").toString(), "0-9");
    EXPECT_EQ(entry().getProperty("returnKeyLabel").toString(), "go");
    EXPECT_EQ(entry().getProperty("softKeyboardType").toString(), "number");

    auto& mirror = *editor->measureTextField();
    auto format = mirror.defaultTextFormat();
    EXPECT_DOUBLE_EQ(format->size().toNumber(), 12);
    EXPECT_TRUE(format->bold().toBoolean());
    // The entry keeps "end", but a text field's format has no such value, so the mirror gets
    // "right".
    EXPECT_EQ(format->align().toString(), "right");
    EXPECT_EQ(format->color().toUint32(), 0x336699u);
    // Masking, length limit and allowed characters have to agree, or the mirror would hold and
    // measure other glyphs than the entry shows.
    EXPECT_TRUE(mirror.displayAsPassword());
    EXPECT_EQ(mirror.maxChars(), 5);
    EXPECT_EQ(mirror.restrict().toString(), "0-9");
}

TEST_P(EditorTest, DisabledEditorStaysReadOnlyWhateverItsStyles)
{
    stage().addChild(editor);
    settle();
    EXPECT_TRUE(entry().getProperty("editable").toBoolean());
    editor->setIsEnabled(false);
    settle();
    EXPECT_FALSE(entry().getProperty("editable").toBoolean());
    // Runs the style pass with no change of the enabled state; that pass must not write the
    // editor's own editable setting over the disabled one.
    editor->invalidate("styles");
    settle();
    EXPECT_FALSE(entry().getProperty("editable").toBoolean());
    editor->setFontSize(30);
    settle();
    EXPECT_FALSE(entry().getProperty("editable").toBoolean());
    editor->setIsEnabled(true);
    settle();
    EXPECT_TRUE(entry().getProperty("editable").toBoolean());
}

TEST_P(EditorTest, PagesSetStylePropertiesByName)
{
    // The editor is never put on a stage here, so the values have to be held by the editor without
    // an entry.
    const std::pair<const char*, Value> properties[] = {
        { "fontFamily", "Verdana" }, { "fontSize", 20 }, { "color", 0xFF0000u }, { "editable", false },
        { "maxChars", 8 }, { "restrict", "a-z" }, { "returnKeyLabel", "done" }, { "softKeyboardType", "email" },
        { "displayAsPassword", true }, { "text", "typed" },
    };
    for (const auto& [name, value] : properties) {
        ASSERT_TRUE(editor->hasProperty(name)) << name;
        editor->setProperty(name, value);
        // Loose equality, so that a number stored as another numeric type still matches.
        EXPECT_TRUE(editor->getProperty(name).looseEquals(value)) << name;
    }
    editor->setProperty("text", nullptr);
    EXPECT_EQ(editor->text(), "");
}

namespace {

class NativeEntryLookupTest : public toolkit_test::ToolkitTest, public testing::WithParamInterface<const char*> {};

// Losing either class is enough to force the fallback.
INSTANTIATE_TEST_SUITE_P(Missing, NativeEntryLookupTest,
    testing::Values("runtime.text.StageText", "runtime.text.StageTextInitOptions"),
    [](const testing::TestParamInfo<const char*>& info) {
        // Test names may not contain dots, so the package is cut off: "runtime.text.StageText"
        // becomes "StageText".
        return std::string(info.param).substr(std::string("runtime.text.").size());
    });

}

TEST_P(NativeEntryLookupTest, AMissingClassFallsBackToTheTextFieldEntry)
{
    runtime::ClassRegistry::unregisterClass(GetParam());
    // Shows that the lookup really throws; the editor has to absorb this error and go on with the
    // fallback.
    EXPECT_THROW(runtime::ClassRegistry::newInstance(GetParam()), runtime::ReferenceError);
    auto editor = make<StageTextTextEditor>();
    stage().addChild(editor);
    auto* fallback = dynamic_cast<StageTextField*>(editor->stageTextObject().get());
    ASSERT_TRUE(fallback);
    EXPECT_FALSE(fallback->multiline());
}

// --- the fallback entry on its own ------------------------------------------------------

namespace {

class StageTextFieldTest : public toolkit_test::ToolkitTest {
protected:
    Ref<StageTextField> field = make<StageTextField>();
    int completes = 0;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        field->addEventListener("complete", runtime::Listener::fn([this] { ++completes; }));
    }
};

using testing_support::messageOf;

}

TEST_F(StageTextFieldTest, CompleteOnlyOnAStageWithANonEmptyViewPort)
{
    EXPECT_EQ(messageOf<runtime::RangeError>([&] { field->setViewPort(Rectangle(0, 0, -1, 10)); }),
        "The Rectangle value is not valid.");
    // A width of zero is accepted, unlike a negative one, but it counts as empty, so joining the
    // stage announces nothing.
    field->setViewPort(Rectangle(5, 6, 0, 10));
    field->setStage(nativeStage.get());
    EXPECT_EQ(completes, 0);
    field->setViewPort(Rectangle(5, 6, 80, 10));
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(field->textField()->x(), 5);
    EXPECT_DOUBLE_EQ(field->textField()->width(), 80);
    // On a stage, a further non-empty view port completes again, and does so within the call.
    field->setViewPort(Rectangle(5, 6, 90, 10));
    EXPECT_EQ(completes, 2);
    field->setStage(nullptr);
    EXPECT_EQ(field->textField()->parent(), nullptr);
    EXPECT_EQ(completes, 2);
}

TEST_F(StageTextFieldTest, DrawingNeedsABitmapOfTheViewPortsSize)
{
    field->setViewPort(Rectangle(0, 0, 20, 10));
    EXPECT_EQ(messageOf<runtime::Error>([&] { field->drawViewPortToBitmapData(nullptr); }), "The bitmap is null.");
    // One row too many: both dimensions are compared, not just the width.
    auto wrong = make<runtime::display::BitmapData>(20, 11);
    EXPECT_EQ(messageOf<runtime::ArgumentError>([&] { field->drawViewPortToBitmapData(wrong.get()); }),
        "The bitmap's width or height is different from view port's width or height.");
    auto right = make<runtime::display::BitmapData>(20, 10);
    EXPECT_NO_THROW(field->drawViewPortToBitmapData(right.get()));
}

TEST_F(StageTextFieldTest, StylesLiveInTheFieldsFormat)
{
    EXPECT_EQ(field->fontSize(), 11);
    EXPECT_EQ(field->fontFamily(), "");
    // Text goes in before the styles, so they have to reach characters that already exist. The
    // format read back over 0 to 3 checks this.
    field->setText("abc");
    field->setFontSize(20);
    field->setFontWeight("bold");
    field->setFontPosture("italic");
    field->setColor(0x123456);
    field->setFontFamily("Verdana");
    field->setTextAlign("end");
    EXPECT_EQ(field->fontWeight(), "bold");
    EXPECT_EQ(field->fontPosture(), "italic");
    EXPECT_EQ(field->textAlign(), "end");
    auto applied = field->textField()->getTextFormat(0, 3);
    EXPECT_EQ(applied->size().toInt32(), 20);
    EXPECT_TRUE(applied->bold().toBoolean());
    EXPECT_TRUE(applied->italic().toBoolean());
    EXPECT_EQ(applied->color().toUint32(), 0x123456u);
    EXPECT_EQ(applied->font().toString(), "Verdana");
    EXPECT_EQ(applied->align().toString(), "right");

    // Read-only is expressed through the field's type, from which `editable()` must agree.
    field->setEditable(false);
    EXPECT_EQ(field->textField()->type(), "dynamic");
    EXPECT_FALSE(field->editable());
    field->setSoftKeyboardType("number");
    EXPECT_EQ(field->softKeyboardType(), "number");
}

TEST_F(StageTextFieldTest, MultilineOnlyWhenTheOptionsSaySo)
{
    Value multi = Value::newObject();
    multi.set("multiline", true);
    EXPECT_TRUE(make<StageTextField>(multi)->multiline());
    Value single = Value::newObject();
    single.set("multiline", false);
    EXPECT_FALSE(make<StageTextField>(single)->multiline());
    // Made without options, which means a single line.
    EXPECT_FALSE(field->multiline());
}
