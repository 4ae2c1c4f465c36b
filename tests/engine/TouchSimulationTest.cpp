/*
 * Scripts a mouse and a keyboard against a running engine and checks the second finger that
 * simulated multitouch adds. Keys go in through the stage and mouse samples through the touch
 * processor's queue, and advanceTime() then turns queued samples into touches. The mouse is touch
 * 0 and the mirrored finger touch 1, while a marker on top of the stage shows both places.
 * Simulation has to be switched on before a test reads the marker's state, because marker() gives
 * null without it. The last test leaves simulation aside and checks that deactivating the
 * application ends a touch.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/TouchMarker.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/desktop/NativeApplication.h"

using namespace engine::events;

namespace {

class TouchSimulation : public render_test::RenderTest {
protected:
    TouchProcessor& processor() { return *engine->touchProcessor(); }
    void key(const char* type, uint32_t code)
    {
        KeyboardEvent event(type, 0, code);
        engine->stage()->dispatchEvent(event);
    }
    // Looks only at the stage's last child; the cast gives null when that child is something else,
    // which is how a test sees that the marker was taken away.
    TouchMarker* marker()
    {
        auto& stage = *engine->stage();
        return dynamic_cast<TouchMarker*>(stage.getChildAt(stage.numChildren() - 1).get());
    }
};

}

TEST_F(TouchSimulation, CtrlMirrorsTheMouseAboutTheStageCentre)
{
    engine->setSimulateMultitouch(true);
    ASSERT_TRUE(processor().simulateMultitouch());
    ASSERT_NE(marker(), nullptr);
    EXPECT_FALSE(marker()->visible());

    key(KeyboardEvent::KEY_DOWN, 17);
    EXPECT_TRUE(marker()->visible());
    processor().enqueue(0, TouchPhase::BEGAN, 10, 12);
    processor().advanceTime(0.016);
    Touch* mock = processor().getCurrentTouch(1);
    ASSERT_NE(mock, nullptr);
    // Mirroring about the centre (32, 32) puts the finger at 2 * 32 - 10 = 54 and 2 * 32 - 12 =
    // 52.
    EXPECT_EQ(mock->globalX(), 54);
    EXPECT_EQ(mock->globalY(), 52);
    EXPECT_EQ(mock->phase(), TouchPhase::BEGAN);
    EXPECT_EQ(marker()->realX(), 10);
    EXPECT_EQ(marker()->mockY(), 52);

    key(KeyboardEvent::KEY_UP, 17);
    EXPECT_FALSE(marker()->visible());
    // The marker hides with the key event itself. The touches are checked after one more step,
    // where the mirrored one is gone and the mouse, still down, remains.
    processor().advanceTime(0.016);
    EXPECT_EQ(processor().getCurrentTouch(1), nullptr);
    ASSERT_NE(processor().getCurrentTouch(0), nullptr);

    engine->setSimulateMultitouch(false);
    EXPECT_FALSE(processor().simulateMultitouch());
    EXPECT_EQ(marker(), nullptr);
}

// Ctrl (or Cmd) pressed while the mouse is already down starts the mirrored finger down too; over
// a mouse that only hovers it hovers. Any other key leaves the marker hidden and adds no finger.
TEST_F(TouchSimulation, TheMirroredFingerTakesTheMousesStateWhenCtrlGoesDown)
{
    struct Case {
        uint32_t key;
        std::vector<const char*> mouse;
        const char* mock; // nullptr: no mirrored finger
    };
    const Case cases[] = {
        { 17, { TouchPhase::BEGAN }, TouchPhase::BEGAN },
        { 17, { TouchPhase::BEGAN, TouchPhase::MOVED }, TouchPhase::BEGAN },
        { 17, { TouchPhase::HOVER }, TouchPhase::HOVER },
        { 15, { TouchPhase::BEGAN, TouchPhase::MOVED }, TouchPhase::BEGAN },
        { 15, { TouchPhase::HOVER }, TouchPhase::HOVER },
        { 18, { TouchPhase::BEGAN }, nullptr },
    };
    // The cases share one engine, so each lets go of its key and any pressed mouse button and
    // switches simulation off before the next begins.
    for (const auto& c : cases) {
        engine->setSimulateMultitouch(true);
        double x = 10;
        for (const char* phase : c.mouse) {
            // A step per sample takes the mouse through its phases one at a time, for example
            // BEGAN at x = 10, MOVED at 14 and the release at 18.
            processor().enqueue(0, phase, x, 12);
            processor().advanceTime(0.016);
            x += 4;
        }
        key(KeyboardEvent::KEY_DOWN, c.key);
        processor().advanceTime(0.016);
        Touch* mock = processor().getCurrentTouch(1);
        EXPECT_EQ(marker()->visible(), c.mock != nullptr) << c.key << " " << c.mouse.back();
        if (c.mock) {
            ASSERT_NE(mock, nullptr) << c.key << " " << c.mouse.back();
            EXPECT_EQ(std::string(mock->phase()), c.mock) << c.key << " " << c.mouse.back();
        } else {
            EXPECT_EQ(mock, nullptr) << c.key;
        }
        key(KeyboardEvent::KEY_UP, c.key);
        // A hovering mouse was never pressed and gets no release. The std::string makes this a
        // comparison of text and not of pointers.
        if (std::string(c.mouse.back()) != TouchPhase::HOVER)
            processor().enqueue(0, TouchPhase::ENDED, x, 12);
        processor().advanceTime(0.016);
        engine->setSimulateMultitouch(false);
    }
}

TEST_F(TouchSimulation, ShiftMovesTheCentreWithTheMouse)
{
    engine->setSimulateMultitouch(true);
    key(KeyboardEvent::KEY_DOWN, 17);
    key(KeyboardEvent::KEY_DOWN, 16);
    // Moves the mouse by (40, 32) from its start at (0, 0), so the mock goes to 64 + 40 = 104 and
    // 64 + 32 = 96. The marker is read without a step in between, so enqueue() itself has to move
    // it.
    processor().enqueue(0, TouchPhase::HOVER, 40, 32);
    // The centre follows the mouse, so the mock keeps its offset: it started at (64, 64).
    EXPECT_EQ(marker()->mockX(), 104);
    EXPECT_EQ(marker()->mockY(), 96);
}

TEST_F(TouchSimulation, DeactivationEndsActiveTouches)
{
    std::vector<std::string> phases;
    engine->stage()->addEventListener(TouchEvent::TOUCH, runtime::Listener::fn([&](TouchEvent& e) {
        for (const auto& t : e.touches())
            phases.push_back(t->phase());
    }));
    processor().enqueue(0, TouchPhase::BEGAN, 10, 10);
    processor().advanceTime(0.016);
    // The ended event has to arrive during this call, as no advanceTime() follows to deliver it.
    runtime::desktop::NativeApplication::nativeApplication()->deactivate();
    EXPECT_EQ(phases, (std::vector<std::string> { "began", "ended" }));
    EXPECT_TRUE(processor().currentTouches().empty());
}
