/*
 * Drives a text entry through its stage membership, view port, focus and typing on a manual loop,
 * so events come when the test runs frames or types. The fixture records the types of five events
 * in one list, and the tests compare that list whole, which checks order and absence as well as
 * presence. Typing goes through the static TextInput and reaches the entry by way of focus.
 */
#include <gtest/gtest.h>

#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/text/StageText.h"
#include "runtime/text/TextInput.h"
#include "support/ManualLoop.h"

using namespace runtime;
using namespace runtime::text;
using runtime::display::BitmapData;
using runtime::events::KeyboardEvent;

class StageTextTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        stage = display::Stage::create(320, 240);
        entry = make<StageText>(make<StageTextInitOptions>(false));
        // The lambda keeps a copy of the pointer, which stays valid because it points at a string
        // literal.
        for (const char* type : { "change", "focusIn", "focusOut", "complete", "keyDown" })
            entry->addEventListener(type, Listener::fn([this, type] { events.push_back(type); }));
    }
    Ref<display::Stage> stage;
    Ref<StageText> entry;
    std::vector<std::string> events;
};

TEST_F(StageTextTest, CompletesFromTheLoopOnceOnAStageWithAViewPort)
{
    entry->setStage(stage.get());
    // A view port of zero width holds "complete" back, however many frames run.
    entry->setViewPort(geom::Rectangle(10, 10, 0, 30));
    loop().runFrames(2);
    EXPECT_TRUE(events.empty());
    entry->setViewPort(geom::Rectangle(10, 10, 200, 30));
    // Giving the entry a usable view port does not dispatch from inside the setter; the event
    // waits for a frame.
    EXPECT_TRUE(events.empty());
    loop().runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string> { "complete" }));
    EXPECT_THROW(entry->setViewPort(geom::Rectangle(0, 0, -1, 10)), RangeError);
}

TEST_F(StageTextTest, SnapshotDrawsTheTextAtTheViewPortSize)
{
    entry->setViewPort(geom::Rectangle(40, 50, 120, 30));
    entry->setFontSize(20);
    entry->setText("输入中文");
    // The fill has alpha 0, so a pixel counted below as covered owes its alpha to the drawn text.
    BitmapData snapshot(120, 30, true, 0x00FF00FF);
    entry->drawViewPortToBitmapData(&snapshot);
    int covered = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            covered += (snapshot.getPixel32(x, y) >> 24) > 128;
    EXPECT_GT(covered, 100);

    BitmapData wrong(100, 30, true, 0);
    EXPECT_THROW(entry->drawViewPortToBitmapData(&wrong), ArgumentError);
    EXPECT_THROW(entry->drawViewPortToBitmapData(nullptr), Error);
}

TEST_F(StageTextTest, FocusedEntryTakesTypingAndForwardsItsEvents)
{
    entry->setStage(stage.get());
    entry->setViewPort(geom::Rectangle(0, 0, 200, 30));
    entry->setMaxChars(4);
    entry->setRestrict(Value("0-9"));
    loop().runFrames(1);
    entry->assignFocus();
    // Characters outside the restriction must not use up the limit: the "a" goes first, leaving
    // 1234567, which is then cut to 1234. Cutting first would give 123.
    TextInput::text("12a34567");
    EXPECT_EQ(entry->text(), "1234");

    // A listener's preventDefault reaches the native key event.
    entry->addEventListener("keyDown", Listener::fn([](KeyboardEvent* e) {
        if (e->keyCode() == 16777238)
            e->preventDefault();
    }));
    KeyboardEvent back(KeyboardEvent::KEY_DOWN, 0, 16777238);
    stage->focus()->dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());

    stage->setFocus(nullptr);
    // One call to text() makes one "change", however many characters it brings.
    EXPECT_EQ(events, (std::vector<std::string> { "complete", "focusIn", "change", "keyDown", "focusOut" }));

    entry->setEditable(false);
    entry->assignFocus();
    TextInput::text("9");
    EXPECT_EQ(entry->text(), "1234");
}

TEST_F(StageTextTest, DisposeLeavesTheStage)
{
    entry->setStage(stage.get());
    EXPECT_EQ(stage->numChildren(), 1);
    entry->selectRange(0, 0);
    entry->dispose();
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(entry->text(), "");
    // A second dispose must be harmless.
    entry->dispose();
}
