#include "ToolkitFixture.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/Errors.h"
#include "runtime/text/TextInput.h"
#include "runtime/ui/Mouse.h"
#include "toolkit/controls/TextInput.h"
#include "toolkit/controls/text/StageTextTextEditor.h"
#include "toolkit/core/ITextEditor.h"
#include "toolkit/core/PropertyProxy.h"
#include "support/Thrown.h"

using engine::display::Quad;
using engine::events::TouchPhase;
using runtime::make;
using runtime::Ref;
using runtime::Value;
using runtime::geom::Point;
using toolkit::controls::TextInput;
using toolkit::core::ITextEditor;
using toolkit::core::ToolkitControl;

namespace {

// An editor that records what the text input asks of it.
class FakeEditor : public ToolkitControl, public virtual ITextEditor {
public:
    std::string className() const override { return "toolkit_test::FakeEditor"; }

    const std::string& text() const override { return mText; }
    void setText(std::string_view value) override
    {
        // Only a difference is announced. Otherwise the input handing the same text back to its
        // editor would raise a second change.
        if (mText == value)
            return;
        mText.assign(value);
        dispatchEventWith("change");
    }
    void setFocus(const Point* position) override
    {
        ++focusCalls;
        // The point is copied, since the pointer need not outlive the call; no value means focus
        // was asked for without a position.
        focusPosition = position ? std::optional<Point>(*position) : std::nullopt;
    }
    // Records the range unchecked: bounds are the input's business, and a rejected range must
    // never get here.
    void selectRange(int32_t start, int32_t end) override { selections.emplace_back(start, end); }

    double fontSize() const { return mFontSize; }
    void setFontSize(double value) { mFontSize = value; }
    uint32_t color() const { return mColor; }
    void setColor(uint32_t value) { mColor = value; }

    // The editor's side of focus changes.
    void gainFocus() { dispatchEventWith("focusIn"); }
    void loseFocus() { dispatchEventWith("focusOut"); }

    int focusCalls = 0;
    std::optional<Point> focusPosition;
    std::vector<std::pair<int32_t, int32_t>> selections;

    static const runtime::PropertyTable& staticPropertyTable()
    {
        static const std::array entries {
            runtime::property<&FakeEditor::fontSize, &FakeEditor::setFontSize>("fontSize"),
            runtime::property<&FakeEditor::color, &FakeEditor::setColor>("color"),
        };
        // Chained to the base control's table, so inherited properties are still found by name.
        // Both statics are built once, with the entries ahead of the table that takes them.
        static const runtime::PropertyTable table { &ToolkitControl::staticPropertyTable(), entries };
        return table;
    }

protected:
    // The virtual way in: it lets a lookup through a base reference find this class's properties.
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

private:
    std::string mText;
    double mFontSize = 0;
    uint32_t mColor = 0;
};

class TextInputTest : public toolkit_test::ToolkitTest {
protected:
    Ref<TextInput> input = make<TextInput>();
    // The editor made last; null until the input has validated on the stage.
    Ref<FakeEditor> editor;
    int editorsMade = 0;
    std::vector<std::string> events;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        // Runs inside the input's validation. It returns the editor and also keeps a reference, so
        // a test can look at it even after the input has let go.
        input->setTextEditorFactory([this] {
            ++editorsMade;
            editor = make<FakeEditor>();
            return Ref<ITextEditor>(editor);
        });
        for (const char* type : { "change", "enter", "focusIn", "focusOut" })
            input->addEventListener(type, runtime::Listener::fn([this, type] { events.emplace_back(type); }));
    }

    void show()
    {
        stage().addChild(input);
        frame();
    }

    // A frame follows each phase, so press, move and release are processed one after another. The
    // coordinates are stage positions, and each tap in a test uses its own `id`.
    void tap(int id, double fromX, double fromY, double toX, double toY)
    {
        engine->touchProcessor()->enqueue(id, TouchPhase::BEGAN, fromX, fromY);
        frame();
        engine->touchProcessor()->enqueue(id, TouchPhase::MOVED, toX, toY);
        frame();
        engine->touchProcessor()->enqueue(id, TouchPhase::ENDED, toX, toY);
        frame();
    }
};

using testing_support::messageOf;

}

TEST_F(TextInputTest, TextTravelsBothWaysWithOneChangePerDifference)
{
    // The change is announced at once, although no editor exists yet; the text waits for the first
    // draw.
    input->setText("abc");
    EXPECT_EQ(events, (std::vector<std::string> { "change" }));
    show();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), "abc");
    EXPECT_EQ(input->editor(), editor);
    EXPECT_EQ(editor->parent(), input.get());

    events.clear();
    editor->setText("abcd");
    EXPECT_EQ(input->text(), "abcd");
    EXPECT_EQ(events, (std::vector<std::string> { "change" }));
    // The frame must not echo the text back as a second change.
    frame();
    EXPECT_EQ(editor->text(), "abcd");
    EXPECT_EQ(events.size(), 1u);

    // A null text is the empty text; only a real difference is a change.
    input->setProperty("text", nullptr);
    EXPECT_EQ(input->text(), "");
    input->setProperty("text", nullptr);
    // One change for "abcd" and one for the first null; the second null finds the text already
    // empty.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TextInputTest, EditorEventsAreForwardedAndSwapTheBackground)
{
    auto normal = make<Quad>(200, 40);
    auto focused = make<Quad>(100, 30);
    auto disabled = make<Quad>(100, 30);
    input->setBackgroundSkin(normal);
    input->setBackgroundFocusedSkin(focused);
    input->setBackgroundDisabledSkin(disabled);
    show();
    // Skins below the editor.
    EXPECT_EQ(input->getChildIndex(editor.get()), input->numChildren() - 1);
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(focused->visible());

    // The event is forwarded immediately, but the skins are swapped at the next frame.
    editor->gainFocus();
    frame();
    EXPECT_TRUE(focused->visible());
    EXPECT_FALSE(normal->visible());
    // Made 100 wide, then stretched to the control's 200.
    EXPECT_DOUBLE_EQ(focused->width(), 200);

    editor->dispatchEventWith("enter");
    editor->loseFocus();
    frame();
    EXPECT_TRUE(normal->visible());
    EXPECT_FALSE(focused->visible());
    EXPECT_EQ(events, (std::vector<std::string> { "focusIn", "enter", "focusOut" }));

    input->setIsEnabled(false);
    frame();
    EXPECT_TRUE(disabled->visible());
    EXPECT_FALSE(normal->visible());
    // Disabling the input carries through to its editor.
    EXPECT_FALSE(editor->isEnabled());
    // The first background fixed the natural size.
    EXPECT_DOUBLE_EQ(input->width(), 200);
    EXPECT_DOUBLE_EQ(input->height(), 40);
}

TEST_F(TextInputTest, NaturalSizeComesFromTheFirstSkinForGood)
{
    show();
    // With no skin and no explicit size there is nothing to derive a width from, so it stays
    // not-a-number.
    EXPECT_TRUE(std::isnan(input->width()));
    auto first = make<Quad>(200, 40);
    input->setBackgroundSkin(first);
    frame();
    EXPECT_DOUBLE_EQ(input->width(), 200);
    EXPECT_DOUBLE_EQ(input->height(), 40);
    // The size taken from the first skin is kept; this smaller skin is fitted to it, and the old
    // one leaves the control.
    input->setBackgroundSkin(make<Quad>(50, 10));
    frame();
    EXPECT_DOUBLE_EQ(input->width(), 200);
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(TextInputTest, ASkinSharedByTwoStatesStaysWhenOneIsReplaced)
{
    auto shared = make<Quad>(100, 30);
    input->setBackgroundSkin(shared);
    input->setBackgroundFocusedSkin(shared);
    // One object serving two states is added as a single child.
    EXPECT_EQ(input->numChildren(), 1);
    // The old skin may be removed only if no other state still uses it; here the normal state
    // does. No frame is run, so the setters themselves add and remove skins.
    input->setBackgroundFocusedSkin(make<Quad>(100, 30));
    EXPECT_EQ(shared->parent(), input.get());
    input->setBackgroundSkin(nullptr);
    EXPECT_EQ(shared->parent(), nullptr);
}

TEST_F(TextInputTest, EditorFillsTheControlInsideThePaddings)
{
    input->setSize(200, 40);
    input->setPaddingLeft(10);
    input->setPaddingTop(4);
    input->setPaddingRight(6);
    input->setPaddingBottom(2);
    show();
    EXPECT_DOUBLE_EQ(editor->x(), 10);
    EXPECT_DOUBLE_EQ(editor->y(), 4);
    // 200 - 10 - 6 = 184 across, and 40 - 4 - 2 = 34 down.
    EXPECT_DOUBLE_EQ(editor->width(), 184);
    EXPECT_DOUBLE_EQ(editor->height(), 34);
}

TEST_F(TextInputTest, EditorPropertiesAreWrittenByNameWithTheFontSizeInDevicePixels)
{
    // Device pixels are twice the stage units.
    stage().setStageWidth(kWidth / 2);
    stage().setStageHeight(kHeight / 2);
    input->textEditorProperties()->setProperty("fontSize", 20);
    input->textEditorProperties()->setProperty("color", 0xFF8800u);
    // A name the editor does not have has to be passed over without an error.
    input->textEditorProperties()->setProperty("noSuchProperty", 1);
    show();
    // 20 stage units at two pixels each. Only the font size is converted; the colour goes through
    // unchanged.
    EXPECT_DOUBLE_EQ(editor->fontSize(), 40);
    EXPECT_EQ(editor->color(), 0xFF8800u);

    // A change of the proxy reaches the editor at the next draw.
    input->textEditorProperties()->setProperty("fontSize", "big");
    frame();
    // Text that is no number ends up as 0, replacing the 40 written before.
    EXPECT_DOUBLE_EQ(editor->fontSize(), 0);

    // A plain object is copied into a new proxy.
    Value object = Value::newObject();
    object.set("fontSize", 12);
    input->setTextEditorProperties(object);
    frame();
    EXPECT_DOUBLE_EQ(editor->fontSize(), 24);
    // Proves that the input follows the new proxy as well: a later change to it still reaches the
    // editor.
    input->textEditorProperties()->setProperty("color", 0x000001u);
    frame();
    EXPECT_EQ(editor->color(), 1u);
}

TEST_F(TextInputTest, ANewFactoryReplacesAndDisposesTheEditor)
{
    show();
    // Keeps the old editor alive after the input disposes it, so it can still be poked below.
    auto first = editor;
    input->setTextEditorFactory([this] {
        ++editorsMade;
        editor = make<FakeEditor>();
        return Ref<ITextEditor>(editor);
    });
    // The new factory is used at this frame, not when it is set.
    frame();
    EXPECT_EQ(editorsMade, 2);
    EXPECT_EQ(first->parent(), nullptr);
    events.clear();
    // The input must have stopped listening to the editor it replaced.
    first->setText("stale");
    EXPECT_TRUE(events.empty());
}

TEST_F(TextInputTest, AFactoryThatMakesNoEditorIsATypeError)
{
    input->setTextEditorFactory([] { return Ref<ITextEditor>(); });
    stage().addChild(input);
    // Validated by hand, so that the error surfaces here and not inside a frame.
    EXPECT_THROW(input->validate(), runtime::TypeError);
}

TEST_F(TextInputTest, FocusAndSelectionAskedEarlyHappenAtTheFirstDraw)
{
    input->setText("abcd");
    input->setFocus();
    // With the end left out the range is empty: a caret at 2, recorded as 2 to 2.
    input->selectRange(2);
    EXPECT_FALSE(editor);
    show();
    EXPECT_EQ(editor->focusCalls, 1);
    EXPECT_FALSE(editor->focusPosition);
    EXPECT_EQ(editor->selections, (std::vector<std::pair<int32_t, int32_t>> { { 2, 2 } }));

    // From the first character to the end of the text, and one past either end.
    for (auto [start, end] : { std::pair { 1, 3 }, std::pair { 0, 4 }, std::pair { 4, 4 } }) {
        input->selectRange(start, end);
        EXPECT_EQ(editor->selections.back(), std::make_pair(start, end));
    }
    // With four characters, indices 0 to 4 are valid, 4 being the position after the last one.
    // Anything outside throws before the editor is asked.
    EXPECT_EQ(messageOf<runtime::RangeError>([&] { input->selectRange(-1, 3); }),
        "Expected start index >= 0. Received -1.");
    EXPECT_EQ(messageOf<runtime::RangeError>([&] { input->selectRange(0, 5); }),
        "Expected start index > 4. Received 5.");
    EXPECT_EQ(messageOf<runtime::RangeError>([&] { input->selectRange(0, 9); }),
        "Expected start index > 4. Received 9.");
    // The early request and the three valid ones; the three rejected calls left no trace.
    EXPECT_EQ(editor->selections.size(), 4u);
}

TEST_F(TextInputTest, ATapReleasedInsideFocusesTheEditorAtTheTouch)
{
    input->setSize(100, 40);
    input->setPaddingLeft(5);
    input->setPaddingTop(3);
    show();

    tap(0, 20, 10, 30, 12);
    // The point is that of the release, not of the press, and is relative to the editor: (30, 12)
    // less the paddings of 5 and 3 gives (25, 9).
    ASSERT_EQ(editor->focusCalls, 1);
    ASSERT_TRUE(editor->focusPosition);
    EXPECT_DOUBLE_EQ(editor->focusPosition->x, 25);
    EXPECT_DOUBLE_EQ(editor->focusPosition->y, 9);

    // Dragged out before release: no focus.
    tap(1, 20, 10, 150, 80);
    // (150, 80) is outside the 100 by 40 control.
    EXPECT_EQ(editor->focusCalls, 1);

    // Already focused: no second request.
    editor->gainFocus();
    tap(2, 20, 10, 20, 10);
    EXPECT_EQ(editor->focusCalls, 1);
    editor->loseFocus();

    input->setIsEnabled(false);
    frame();
    tap(3, 20, 10, 20, 10);
    EXPECT_EQ(editor->focusCalls, 1);
}

TEST_F(TextInputTest, HoverShowsTheTextCursorUntilThePointerLeavesOrTheInputIsDisabled)
{
    runtime::ui::Mouse::setSupportsCursor(true);
    // A known cursor to start from, as this is the one the input has to give back.
    runtime::ui::Mouse::setCursor("auto");
    input->setSize(100, 40);
    show();
    engine->touchProcessor()->enqueue(0, TouchPhase::HOVER, 20, 10);
    frame();
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "ibeam");
    // Moving off the control gives the saved cursor back; coming back takes the text cursor.
    engine->touchProcessor()->enqueue(0, TouchPhase::HOVER, 150, 80);
    frame();
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "auto");
    engine->touchProcessor()->enqueue(0, TouchPhase::HOVER, 20, 10);
    frame();
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "ibeam");
    // So does disabling.
    input->setIsEnabled(false);
    frame();
    EXPECT_EQ(runtime::ui::Mouse::cursor(), "auto");
}

// --- with the toolkit's default editor ---------------------------------------------------

TEST_F(TextInputTest, TheDefaultEditorIsTheNativeOneAndTypingReachesTheInput)
{
    // An empty factory returns the input to the toolkit's default editor.
    input->setTextEditorFactory({});
    input->setSize(100, 30);
    input->setText("ab");
    // Reaches the default editor by property name, as with the fake.
    input->textEditorProperties()->setProperty("maxChars", 3);
    show();
    auto native = std::dynamic_pointer_cast<toolkit::controls::text::StageTextTextEditor>(input->editor());
    ASSERT_TRUE(native);
    EXPECT_EQ(native->maxChars(), 3);
    EXPECT_EQ(native->text(), "ab");

    input->setFocus();
    // The default editor's entry becomes ready through the event loop, so the focus asked for
    // above needs a few rounds to arrive.
    for (int i = 0; i < 3; ++i) {
        loop().iterate();
        frame();
    }
    EXPECT_EQ(events.back(), "focusIn");
    runtime::text::TextInput::text("cde");
    // The limit of three characters leaves room only for the "c" after "ab".
    EXPECT_EQ(input->text(), "abc");
    // One change from setting "ab" in code and one for the typing, however many characters were
    // offered.
    EXPECT_EQ(std::count(events.begin(), events.end(), "change"), 2);
}

// Text set by code while the input is not edited is shown by a picture of the entry, refilled
// in place when its size stands: a still stage must still draw it.
TEST_F(TextInputTest, TextSetByCodeWhileUnfocusedIsDrawnOnAStillStage)
{
    input->setTextEditorFactory({});
    input->setSize(100, 30);
    input->setText("ab");
    // Added without `show()`: the started engine draws its own frames as the loop runs.
    stage().addChild(input);
    toolkit_test::PresentCounter presents;
    engine->start();
    loop().runFrames(3);
    auto native = std::dynamic_pointer_cast<toolkit::controls::text::StageTextTextEditor>(input->editor());
    ASSERT_TRUE(native);
    ASSERT_TRUE(native->snapshot());
    const auto picture = native->snapshot()->texture();
    // Empties the count, so the next reading covers only the three frames after it.
    presents.take();
    loop().runFrames(3);
    // The stage has to be still beforehand, or the present counted at the end would prove nothing.
    ASSERT_EQ(presents.take(), 0);

    input->setText("abc");
    loop().runFrames(3);
    EXPECT_EQ(native->snapshot()->texture(), picture);
    // The refill has to ask for a redraw itself, since the texture object is unchanged. One
    // present over three frames also shows that the stage comes to rest again.
    EXPECT_EQ(presents.take(), 1);
}
