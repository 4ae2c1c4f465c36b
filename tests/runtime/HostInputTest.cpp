/*
 * Feeds hand-made SDL events to the host and checks what the stage and the application make of
 * them. The fixture opens a headless host, and its listeners turn each event they hear into one
 * line of text in seen, which a test compares with the lines it expects, order included. Small
 * builders fill in the SDL structures, and send hands them to the host directly, without the SDL
 * queue. The window scale and letterbox tests need no open host and call the host's static
 * functions with tables of sizes.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/desktop/NativeApplication.h"
#include "runtime/display/Host.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/ui/Multitouch.h"
#include "support/ManualLoop.h"

using namespace runtime;

namespace {

class HostInputTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        display::HostOptions options;
        options.headless = true;
        // Window coordinates are twice the stage's, so a test that forgot the conversion would
        // show: a press at 200,100 in the window has to arrive at 100,50.
        options.windowScale = 2;
        stage = display::Host::instance().open(options);
        // Only these types reach seen; a test interested in another one, such as enterFrame, adds
        // its own listener.
        for (const char* type : { "mouseDown", "mouseMove", "mouseUp", "mouseWheel", "touchBegin", "touchMove", "touchEnd",
                 "keyDown", "keyUp", "activate", "deactivate", "resize" })
            stage->addEventListener(type, Listener::fn([this](events::Event& e) { record(e); }));
    }
    void TearDown() override
    {
        // The fixture lets go of its stage before the host that opened it is closed.
        stage = nullptr;
        display::Host::instance().close();
    }
    // Writes the type first, then the details of whichever event class the casts find; activate
    // and deactivate match none and stay a bare name. Positions are cut to whole pixels, and a
    // released button or a zero delta adds nothing to the line.
    void record(events::Event& e)
    {
        std::string line = e.type();
        if (auto* m = dynamic_cast<events::MouseEvent*>(&e))
            line += " " + std::to_string(int(m->stageX())) + "," + std::to_string(int(m->stageY())) + (m->buttonDown() ? " down" : "")
                + (m->delta() ? " delta " + std::to_string(m->delta()) : "");
        if (auto* t = dynamic_cast<events::TouchEvent*>(&e))
            line += " " + std::to_string(int(t->stageX())) + "," + std::to_string(int(t->stageY())) + " id " + std::to_string(t->touchPointID());
        if (auto* k = dynamic_cast<events::KeyboardEvent*>(&e))
            line += " key " + std::to_string(k->keyCode()) + " char " + std::to_string(k->charCode());
        if (e.type() == "resize")
            line += " " + std::to_string(stage->stageWidth()) + "x" + std::to_string(stage->stageHeight());
        seen.push_back(line);
    }
    // Takes the event by value, so the host gets the address of a private copy and a test can
    // reuse its own.
    void send(SDL_Event e) { display::Host::instance().handleSdlEvent(&e); }
    SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0)
    {
        SDL_Event e {};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    SDL_Event motion(int x, int y, Uint32 which = 0)
    {
        SDL_Event e {};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0)
    {
        SDL_Event e {};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }
    SDL_Event typed(const char* utf8)
    {
        SDL_Event e {};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds; the event was zeroed above, so the
        // text stays terminated even when it is cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, so x = 0.5
    // is the middle whatever the window's size.
    SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id)
    {
        SDL_Event e {};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = id;
        e.tfinger.pressure = 1;
        return e;
    }
    // The two data fields carry the new width and height for a size change; the focus events leave
    // them at zero.
    SDL_Event window(Uint8 event, int w = 0, int h = 0)
    {
        SDL_Event e {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = w;
        e.window.data2 = h;
        return e;
    }

    Ref<display::Stage> stage;
    std::vector<std::string> seen;
};

}

// Window positions are halved on the way to the stage. The wheel event sets no position, so it is
// reported where the pointer last was, at 110,60, and one notch becomes a delta of 3. The first
// move comes before the press and therefore has no "down".
TEST_F(HostInputTest, MouseBecomesStageMouseEventsInStagePixels)
{
    send(motion(20, 40));
    send(button(SDL_MOUSEBUTTONDOWN, 200, 100));
    send(motion(210, 110));
    send(button(SDL_MOUSEBUTTONUP, 220, 120));
    SDL_Event wheel {};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    send(wheel);
    std::vector<std::string> expected = { "mouseMove 10,20", "mouseDown 100,50 down", "mouseMove 105,55 down", "mouseUp 110,60",
        "mouseWheel 110,60 delta 3" };
    EXPECT_EQ(seen, expected);
}

// The same finger press is sent before and after the mode changes, and only the second may leave a
// line. On the 640 x 960 stage the fractions 0.5 and 0.25 become 320 and 240; the window scale
// plays no part in it.
TEST_F(HostInputTest, FingersBecomeTouchEventsOnlyInTouchPointMode)
{
    send(finger(SDL_FINGERDOWN, 0.5f, 0.25f, 3));
    EXPECT_TRUE(seen.empty());
    ui::Multitouch::setInputMode("touchPoint");
    send(finger(SDL_FINGERDOWN, 0.5f, 0.25f, 3));
    send(finger(SDL_FINGERMOTION, 0.5f, 0.5f, 3));
    send(finger(SDL_FINGERUP, 0.5f, 0.5f, 3));
    // The mouse echo of a finger is dropped while touches report themselves.
    send(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    std::vector<std::string> expected = { "touchBegin 320,240 id 3", "touchMove 320,480 id 3", "touchEnd 320,480 id 3" };
    EXPECT_EQ(seen, expected);
}

// Escape reports the back key's code with no character. SDL names the A key by its lowercase code,
// 97, but the event carries the key code 65; the character is 65 as well, since Shift is held.
TEST_F(HostInputTest, EscapeIsTheBackKeyAndLettersKeepTheirCodes)
{
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(key(SDL_KEYUP, SDLK_ESCAPE));
    send(key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
    send(key(SDL_KEYDOWN, SDLK_RETURN));
    std::vector<std::string> expected = { "keyDown key 16777238 char 0", "keyUp key 16777238 char 0", "keyDown key 65 char 65",
        "keyDown key 13 char 13" };
    EXPECT_EQ(seen, expected);
}

// Clearing the focus is the default action of the back key: while a listener prevents it the field
// keeps the focus, and once that listener is removed the next press leaves the focus null.
TEST_F(HostInputTest, BackKeyMovesFocusToTheStageUnlessPrevented)
{
    auto field = make<display::Sprite>();
    stage->addChild(field);
    stage->setFocus(field.get());
    // Held in a variable because the removal below has to name the same listener that was added.
    auto keep = Listener::fn([](events::KeyboardEvent& e) { e.preventDefault(); });
    stage->addEventListener("keyDown", keep);
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_EQ(stage->focus(), field.get());
    stage->removeEventListener("keyDown", keep);
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_EQ(stage->focus(), nullptr);
}

// The keys a desktop user edits a field with, from the window: Ctrl+A takes the whole text
// (a saved password goes with one Backspace, or is typed over), Home and End move the caret.
TEST_F(HostInputTest, CtrlAHomeAndEndEditTheFocusedField)
{
    auto field = make<text::TextField>();
    field->setType("input");
    field->setDisplayAsPassword(true);
    stage->addChild(field);
    stage->setFocus(field.get());
    struct Step {
        std::vector<SDL_Event> events;
        const char* text;
    };
    // The steps share one field, so each starts from the text and caret the previous one left:
    // "new" becomes "<new" after Home and then "<new>" after End. In the last step the bare A key
    // adds no text, because characters arrive through SDL_TEXTINPUT, and Backspace takes only the
    // "b".
    const Step steps[] = {
        { { key(SDL_KEYDOWN, SDLK_a, KMOD_LCTRL), key(SDL_KEYDOWN, SDLK_BACKSPACE) }, "" },
        { { typed("word"), key(SDL_KEYDOWN, SDLK_a, KMOD_RCTRL), typed("new") }, "new" },
        { { key(SDL_KEYDOWN, SDLK_HOME), typed("<") }, "<new" },
        { { key(SDL_KEYDOWN, SDLK_END), typed(">") }, "<new>" },
        { { key(SDL_KEYDOWN, SDLK_a, KMOD_LCTRL), key(SDL_KEYDOWN, SDLK_DELETE) }, "" },
        // A plain A is typed, not a selection.
        { { typed("ab"), key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_BACKSPACE) }, "a" },
    };
    field->setText("saved-pass");
    // With the caret in the middle, a Backspace without the selection would leave "savd-pass", so
    // the empty result of the first step proves that Ctrl+A took the text on both sides.
    field->setSelection(4, 4);
    for (const Step& step : steps) {
        for (SDL_Event e : step.events)
            send(e);
        EXPECT_EQ(field->text(), step.text);
    }
}

// Each focus change is raised twice, once on the stage, where seen keeps the order, and once on
// the application, where the counter reaches 2 for the pair.
TEST_F(HostInputTest, WindowFocusBecomesActivateAndDeactivate)
{
    int appEvents = 0;
    auto app = desktop::NativeApplication::nativeApplication();
    app->addEventListener("deactivate", Listener::fn([&] { ++appEvents; }));
    app->addEventListener("activate", Listener::fn([&] { ++appEvents; }));
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    std::vector<std::string> expected = { "deactivate", "activate" };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(appEvents, 2);
}

TEST_F(HostInputTest, ResizedWindowKeepsTheStageAndLetterboxesIt)
{
    // 1600 x 1200 shows the 640 x 960 stage at 1.25, with 400-wide bars left and right.
    send(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 1200));
    // Taking off the 400-wide bar leaves 125, and 125 / 1.25 = 100; vertically 600 / 1.25 = 480.
    send(button(SDL_MOUSEBUTTONDOWN, 400 + 125, 600));
    ui::Multitouch::setInputMode("touchPoint");
    send(finger(SDL_FINGERDOWN, 0.5f, 0.25f, 1));
    // The finger lies at 800,300 in the window, which is (800 - 400) / 1.25 = 320 and 300 / 1.25 =
    // 240. No resize line is expected either, since the stage keeps its size.
    std::vector<std::string> expected = { "mouseDown 100,480 down", "touchBegin 320,240 id 1" };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(stage->stageWidth(), 640);
    EXPECT_EQ(stage->stageHeight(), 960);
}

// The tighter of the two ratios, after the frame is taken off, is rounded down to a quarter. A
// height of 1040 gives 1040 / 960 = 1.08 and so 1.0; 1200 fits 1.25 exactly, but a 30-pixel title
// bar leaves 1170 / 960 = 1.22, which falls to 1.0.
TEST(HostWindow, ScaleIsTheLargestQuarterAtWhichStageAndFrameFitTheDisplay)
{
    struct Case {
        int usableWidth, usableHeight, frameWidth, frameHeight;
        double scale;
    };
    const Case cases[] = {
        { 1920, 1040, 0, 0, 1.0 },   // 1080p less a panel
        { 1280, 760, 0, 0, 0.75 },   // an 800-pixel-high display
        { 1366, 728, 0, 0, 0.75 },
        { 2560, 1400, 0, 0, 1.25 },
        { 3840, 2120, 0, 0, 2.0 },
        { 1920, 1200, 0, 0, 1.25 },  // exactly 1.25 fits
        { 1920, 1200, 2, 30, 1.0 },  // not with a title bar
        { 640, 960, 0, 0, 1.0 },
        { 400, 2000, 0, 0, 0.5 },    // width bound
        { 192, 192, 0, 0, 0.2 },     // under a quarter: the exact fit
        { 10, 10, 0, 0, 0.1 },       // never under a tenth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.usableWidth) + "x" + std::to_string(c.usableHeight));
        EXPECT_NEAR(display::Host::fitWindowScale(c.usableWidth, c.usableHeight, c.frameWidth, c.frameHeight, 640, 960),
            c.scale, 1e-9);
    }
}

// The smaller ratio sets the scale and the space left over is split evenly. A 320 x 960 window
// gives 0.5, the stage is then 480 high, and (960 - 480) / 2 = 240 is the bar above it.
TEST(HostWindow, LetterboxCentresTheStageScaledToFitWhole)
{
    struct Case {
        double windowWidth, windowHeight, scale, x, y;
    };
    const Case cases[] = {
        { 640, 960, 1, 0, 0 },
        { 1280, 960, 1, 320, 0 },   // wider: bars left and right
        { 640, 1280, 1, 0, 160 },   // taller: bars above and below
        { 320, 960, 0.5, 0, 240 },
    };
    for (const auto& c : cases) {
        auto box = display::Host::letterbox(c.windowWidth, c.windowHeight, 640, 960);
        EXPECT_DOUBLE_EQ(box.scale, c.scale);
        EXPECT_DOUBLE_EQ(box.x, c.x);
        EXPECT_DOUBLE_EQ(box.y, c.y);
    }
}

// The quit event has to reach both the application's exit flag and the loop's own.
TEST_F(HostInputTest, ClosingTheWindowStopsTheLoop)
{
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_TRUE(desktop::NativeApplication::nativeApplication()->exitRequested());
    EXPECT_TRUE(loop().quitRequested());
}

TEST_F(HostInputTest, StageRaisesEnterFrameFromTheLoop)
{
    int frames = 0;
    stage->addEventListener("enterFrame", Listener::fn([&] { ++frames; }));
    loop().runFrames(3);
    EXPECT_EQ(frames, 3);
}
