/*
 * Opens the game's window, or runs without one, and connects it to the stage: SDL events go in,
 * finished frames come out. The main loop polls pumpEvents, which maps each event through the
 * letterbox and dispatches it to the stage or the focused object. A GPU present reaches Impl::show
 * through GpuStage::presentHook; it composites the native display list over the back buffer,
 * scales the result into the window and swaps. Everything that lasts from open() to close() lives
 * in one Impl, and a null mImpl means closed.
 */
#include "runtime/display/Host.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/Singletons.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/DisplayWatch.h"
#include "runtime/display/GpuStage.h"
#include "runtime/display/NativeRevision.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/text/TextInput.h"
#include "runtime/ui/Keyboard.h"
#include "runtime/ui/Multitouch.h"

namespace runtime::display {

namespace {

// Lets the GPU layer draw on the host's window. It holds the window and context without owning
// them: close() uninstalls the device before it destroys either.
class WindowDevice : public gpu::GpuDevice {
public:
    WindowDevice(SDL_Window* window, SDL_GLContext context) : mWindow(window), mContext(context) {}
    bool hasWindow() const override { return true; }
    void swap() override { SDL_GL_SwapWindow(mWindow); }
    void drawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(mWindow, &width, &height); }

protected:
    void bindContext() override
    {
        // Making a context current can be costly, so it is skipped when the context is current
        // already.
        if (SDL_GL_GetCurrentContext() != mContext)
            SDL_GL_MakeCurrent(mWindow, mContext);
    }

private:
    SDL_Window* mWindow;
    SDL_GLContext mContext;
};

// Key codes of the native key events for the SDL keys the game can see.
uint32_t keyCodeOf(SDL_Keycode sym)
{
    // SDL names letter keys by their lower-case character, while key events carry the capital:
    // SDLK_c becomes 67, with or without shift.
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<uint32_t>('A' + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<uint32_t>(sym);
    // The function keys are consecutive in SDL, so F1 gives 112 and F12 gives 123.
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return 112 + static_cast<uint32_t>(sym - SDLK_F1);
    switch (sym) {
    // Escape stands in for the back key, so it also takes focus away from a text field in
    // handleSdlEvent.
    case SDLK_ESCAPE: return ui::Keyboard::BACK;
    case SDLK_AC_BACK: return ui::Keyboard::BACK;
    case SDLK_MENU: return ui::Keyboard::MENU;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return ui::Keyboard::ENTER;
    case SDLK_BACKSPACE: return ui::Keyboard::BACKSPACE;
    case SDLK_TAB: return ui::Keyboard::TAB;
    case SDLK_SPACE: return ui::Keyboard::SPACE;
    case SDLK_LEFT: return ui::Keyboard::LEFT;
    case SDLK_UP: return ui::Keyboard::UP;
    case SDLK_RIGHT: return ui::Keyboard::RIGHT;
    case SDLK_DOWN: return ui::Keyboard::DOWN;
    case SDLK_DELETE: return ui::Keyboard::DELETE;
    case SDLK_HOME: return ui::Keyboard::HOME;
    case SDLK_END: return ui::Keyboard::END;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return ui::Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return ui::Keyboard::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    }
    // A key without a mapping is still dispatched, with key code 0.
    return 0;
}

// Gives the character code of a key event, 0 for keys that have no printable ASCII character. Text
// entry does not depend on it: typed characters arrive separately as SDL_TEXTINPUT.
uint32_t charCodeOf(SDL_Keycode sym, uint16_t mod)
{
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)
        return 13;
    if (sym == SDLK_BACKSPACE)
        return 8;
    // Tab and escape lie below this range; delete, the arrows and the function keys lie above it.
    if (sym < 32 || sym > 126)
        return 0;
    // Lower-case and capital ASCII letters are 32 apart: 97 becomes 65.
    if (sym >= SDLK_a && sym <= SDLK_z && (mod & KMOD_SHIFT))
        return static_cast<uint32_t>(sym - 32);
    return static_cast<uint32_t>(sym);
}

// Covers the whole viewport and maps clip coordinates -1 to 1 onto texture coordinates 0 to 1.
// Nothing is flipped: the first row of the layer lands in row 0 of the back buffer, which keeps
// its top row first.
const char* OVERLAY_VERTEX = R"(#version 300 es
layout(location = 0) in vec2 position;
out vec2 uv;
void main() {
    uv = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
})";

const char* OVERLAY_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D overlay;
in vec2 uv;
out vec4 colour;
void main() { colour = texture(overlay, uv); })";

GLuint compileShader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The sum of the pixel revisions of the bitmaps a native tree shows. Revisions only grow, so
// any pixel written raises it; a bitmap shown, hidden or swapped raises the native revision.
uint64_t shownRevision(const DisplayObject& object)
{
    // Bitmaps at revisions 4 and 7 give 11, and a write to either gives at least 12. A hidden
    // child is left out with its whole subtree, so writes to bitmaps nobody sees cause no redraw.
    uint64_t sum = 0;
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&object); bitmap && bitmap->bitmapData())
        sum = bitmap->bitmapData()->revision();
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (child->visible())
                sum += shownRevision(*child);
    return sum;
}

}

// The state of one opened host, made by open() and deleted by close(). Without a window, the
// window, context and watcher stay null while the stage and the overlay layer still work.
struct Host::Impl {
    HostOptions options;
    Ref<Stage> stage;
    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    // Zero while no poller is registered, as in a headless run.
    uint32_t poller = 0;
    // The window's size in window coordinates (those of its input events).
    int windowWidth = 0;
    int windowHeight = 0;
    std::unique_ptr<DisplayWatch> displayWatch;
    // Empty while the display is there. Once pumpEvents sets it, events are no longer read, show()
    // no longer swaps and close() leaves the window alone.
    std::string displayLost;
    // SDL's motion and wheel events are sent on with this button state.
    bool leftDown = false;
    // The last pointer position in stage coordinates, reused for wheel events.
    double mouseX = 0;
    double mouseY = 0;
    // The overlay compositor's GL objects (made on first use, on the device's context).
    GLuint program = 0;
    GLuint texture = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    // The size of the texture's storage; zero before the first upload, which makes drawOverlay
    // allocate it.
    int textureWidth = 0;
    int textureHeight = 0;
    // Kept from frame to frame: fresh megabyte buffers would be faulted in every frame. The
    // layer is drawn again only when the native revision or the layer's place moved since;
    // until then each frame composites the texture it was last uploaded to.
    Ref<BitmapData> layer;
    std::vector<uint8_t> rgba;
    // The two revisions and the offset the layer was last drawn with. A difference in any of them
    // makes drawOverlay draw it again.
    uint64_t layerNative = 0;
    uint64_t layerPixels = 0;
    double layerX = 0;
    double layerY = 0;
    // True when the last drawing left every pixel fully transparent; rgba is not refreshed then
    // and no GL work is done.
    bool layerBlank = true;
    // Whether the texture holds what rgba holds; cleared by each redraw and set after the upload.
    bool textureCurrent = false;
    size_t layerDraws = 0;

    bool openWindow();
    void fitToFrame(const SDL_Rect& usable);
    Letterbox box() const;
    void drawOverlay(GLuint framebuffer, int width, int height, double offsetX, double offsetY);
    void show(GpuStage& gpuStage, gpu::GpuContext& context);
};

// The static flag makes the registration run once, on the first call; the comma expression only
// gives it a value to hold.
Host& Host::instance()
{
    static Host host;
    // A test case starts with no window or stage of an earlier one.
    static const bool resetRegistered = (registerSingletonReset([] { host.close(); }), true);
    (void)resetRegistered;
    return host;
}

// Starts SDL video, creates the window with its GL ES 3 context, installs the GPU device and
// starts the display watcher. A failure undoes what was started and returns false, after which
// open() carries on headless.
bool Host::Impl::openWindow()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        trace(std::string("No window: ") + SDL_GetError());
        return false;
    }
    // Without a display the video system may still start on a driver that shows nothing;
    // a window there is no window to the player.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
        trace("No window: no display to show one on (DISPLAY and WAYLAND_DISPLAY are not set)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // A scale of zero or less asks for one that fits the display. If the usable area cannot be
    // read the scale stays 1, and usable stays zero, which also skips fitToFrame below.
    bool chooseScale = options.windowScale <= 0;
    SDL_Rect usable {};
    if (chooseScale) {
        options.windowScale = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            options.windowScale = fitWindowScale(usable.w, usable.h, 0, 0, options.width, options.height);
    }
    int w = static_cast<int>(std::lround(options.width * options.windowScale));
    int h = static_cast<int>(std::lround(options.height * options.windowScale));
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        trace(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    glContext = SDL_GL_CreateContext(window);
    if (!glContext) {
        trace(std::string("No GL ES 3 context for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // A swap does not wait for the display's refresh, so it does not pace the loop.
    SDL_GL_SetSwapInterval(0);
    auto device = std::make_shared<WindowDevice>(window, glContext);
    // Capabilities are read with GL calls, which need a current context; the device is installed
    // only once they are known.
    device->makeCurrent();
    device->queryCapabilities();
    gpu::GpuDevice::install(device);
    if (chooseScale && usable.h > 0)
        fitToFrame(usable);
    // Read back because the window manager may have granted another size, and fitToFrame may have
    // changed it.
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    displayWatch = std::make_unique<DisplayWatch>(window);
    return true;
}

// The frame's size is known only once the window is shown; a window that fits the usable
// area only without it shrinks to the next scale.
void Host::Impl::fitToFrame(const SDL_Rect& usable)
{
    // For an 800x600 stage in a usable area of 1620x1220 the first choice is 2.0. A frame taking 4
    // by 30 leaves 1616x1190, which fits 1.98 times, so the scale drops to 1.75 and the window to
    // 1400x1050.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return;
    double scale = fitWindowScale(usable.w, usable.h, left + right, top + bottom, options.width, options.height);
    // The frame can only take space away, so a scale that is not smaller means the window already
    // fits.
    if (scale >= options.windowScale)
        return;
    options.windowScale = scale;
    SDL_SetWindowSize(window, static_cast<int>(std::lround(options.width * scale)),
        static_cast<int>(std::lround(options.height * scale)));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The largest window scale at which stage and frame fit the usable area. A 1024x768 stage on a
// bare 1920x1080 area fits 1.406 times, limited by the height, and gets 1.25.
double Host::fitWindowScale(int usableWidth, int usableHeight, int frameWidth, int frameHeight, int stageWidth,
    int stageHeight)
{
    if (stageWidth <= 0 || stageHeight <= 0)
        return 1;
    double fit = std::min(double(usableWidth - frameWidth) / stageWidth, double(usableHeight - frameHeight) / stageHeight);
    // Whole quarters keep the stage's pixel grid regular in the window.
    double quarters = std::floor(fit * 4) / 4;
    // Below a quarter, rounding down would give zero, so the exact fit is used, but no less than
    // 0.1; that also covers a frame larger than the usable area.
    if (quarters >= 0.25)
        return quarters;
    return std::max(fit, 0.1);
}

// The largest scale at which the whole stage shows, centred with bars on the two remaining sides.
// A 400x300 stage in a 1000x600 window gets scale 2, x 100 and y 0. If any size is zero or
// negative, the default Letterbox is returned.
Letterbox Host::letterbox(double windowWidth, double windowHeight, double stageWidth, double stageHeight)
{
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0 || stageWidth <= 0 || stageHeight <= 0)
        return box;
    box.scale = std::min(windowWidth / stageWidth, windowHeight / stageHeight);
    box.x = (windowWidth - stageWidth * box.scale) / 2;
    box.y = (windowHeight - stageHeight * box.scale) / 2;
    return box;
}

// The letterbox in window coordinates, for input. show() computes its own in drawable pixels,
// which may be denser.
Letterbox Host::Impl::box() const
{
    return letterbox(windowWidth, windowHeight, stage->stageWidth(), stage->stageHeight());
}

// Closes an earlier host, creates the stage and tries for a window. If none can be had the host
// turns headless, so the caller gets a stage either way and can ask headless() which it was.
Ref<Stage> Host::open(const HostOptions& options)
{
    close();
    mImpl = new Impl;
    mImpl->options = options;
    // NaN compares false with everything and would slip past the "zero or less" tests, so it
    // becomes 0, the request to choose a scale.
    if (std::isnan(mImpl->options.windowScale))
        mImpl->options.windowScale = 0;
    mImpl->stage = Stage::create(options.width, options.height);
    if (!options.headless && !mImpl->openWindow())
        mImpl->options.headless = true;
    if (mImpl->options.headless) {
        if (mImpl->options.windowScale <= 0)
            mImpl->options.windowScale = 1;
        // With no window these sizes are computed, so that handleSdlEvent can still map the
        // coordinates of events passed to it.
        mImpl->windowWidth = static_cast<int>(std::lround(options.width * mImpl->options.windowScale));
        mImpl->windowHeight = static_cast<int>(std::lround(options.height * mImpl->options.windowScale));
    }
    if (!mImpl->options.headless)
        mImpl->poller = MainLoop::instance().addPoller([this] { pumpEvents(); });
    // Installed for headless runs too, where show() still draws the overlay into the back buffer.
    // The hook is a plain function pointer, so the lambda captures nothing and finds the Impl
    // through instance().
    GpuStage::presentHook = [](GpuStage& gpuStage, gpu::GpuContext& context) {
        if (auto* impl = Host::instance().mImpl)
            impl->show(gpuStage, context);
    };
    return mImpl->stage;
}

// Does nothing when already closed. The hook and the poller go first, so that no present or event
// reaches the Impl while it is being taken apart.
void Host::close()
{
    if (!mImpl)
        return;
    GpuStage::presentHook = nullptr;
    if (mImpl->poller)
        MainLoop::instance().removePoller(mImpl->poller);
    if (mImpl->window) {
        // Joins the watcher's thread before SDL closes the connection it polls. After a hang-up
        // this also calls off its forced exit.
        mImpl->displayWatch = nullptr;
        gpu::GpuDevice::install(nullptr);
        // Without its display there is nothing left to tear down, and trying would block.
        if (mImpl->displayLost.empty()) {
            SDL_GL_DeleteContext(mImpl->glContext);
            SDL_DestroyWindow(mImpl->window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
    delete mImpl;
    mImpl = nullptr;
}

bool Host::isOpen() const { return mImpl != nullptr; }
// A closed host counts as headless.
bool Host::headless() const { return !mImpl || mImpl->options.headless; }
double Host::windowScale() const { return mImpl ? mImpl->options.windowScale : 1.0; }

const std::string& Host::displayLost() const
{
    static const std::string none;
    return mImpl ? mImpl->displayLost : none;
}

void Host::pumpEvents()
{
    if (!mImpl || !mImpl->window || !mImpl->displayLost.empty())
        return;
    // Without its display the window gets no more events and the game would run on unseen.
    if (mImpl->displayWatch && mImpl->displayWatch->hungUp()) {
        // Recorded before exit() is called, so code that runs because of it already finds swapping
        // and window teardown switched off.
        mImpl->displayLost = "the connection to the display was lost";
        trace("Host: " + mImpl->displayLost);
        desktop::NativeApplication::nativeApplication()->exit(1);
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleSdlEvent(&event);
}


// Translates one SDL event, which sdlEvent must point to, into stage or application events. It
// needs a stage but no window, so it works in a headless host as well.
void Host::handleSdlEvent(const void* sdlEvent)
{
    // A listener may have closed the host while pumpEvents is still emptying the queue.
    if (!mImpl || !mImpl->stage)
        return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    Stage& stage = *mImpl->stage;
    // Computed for each event because a resize may have come just before. With scale 2 and x 100,
    // a click at window x 300 lands at stage x 100.
    Letterbox box = mImpl->box();
    bool touchMode = ui::Multitouch::inputMode() == "touchPoint";
    // Window coordinates to the stage's, through the letterbox.
    auto stageX = [&](double x) { return (x - box.x) / box.scale; };
    auto stageY = [&](double y) { return (y - box.y) / box.scale; };
    // Takes stage coordinates and remembers them for the next wheel event. The modifier keys are
    // read from SDL's current state, not from the event.
    auto mouse = [&](const char* type, double x, double y, bool down, int delta = 0) {
        mImpl->mouseX = x;
        mImpl->mouseY = y;
        events::MouseEvent event(type, mImpl->mouseX, mImpl->mouseY, down, delta);
        event.setModifiers((SDL_GetModState() & KMOD_CTRL) != 0, (SDL_GetModState() & KMOD_ALT) != 0,
            (SDL_GetModState() & KMOD_SHIFT) != 0);
        stage.dispatchEvent(event);
    };
    auto touch = [&](const char* type, const SDL_TouchFingerEvent& f) {
        // Finger positions are normalised to the window.
        double x = stageX(f.x * mImpl->windowWidth), y = stageY(f.y * mImpl->windowHeight);
        events::TouchEvent event(type, x, y, static_cast<int>(f.fingerId), f.pressure, 1, 1, false);
        stage.dispatchEvent(event);
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // In touch mode the fingers report themselves; their mouse echoes are dropped.
        if (e.button.button != SDL_BUTTON_LEFT || (touchMode && e.button.which == SDL_TOUCH_MOUSEID))
            return;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Kept for the motion events that follow, which report the button as held until it is
        // released.
        mImpl->leftDown = down;
        mouse(down ? events::MouseEvent::MOUSE_DOWN : events::MouseEvent::MOUSE_UP, stageX(e.button.x), stageY(e.button.y),
            down);
        return;
    }
    case SDL_MOUSEMOTION:
        if (touchMode && e.motion.which == SDL_TOUCH_MOUSEID)
            return;
        mouse(events::MouseEvent::MOUSE_MOVE, stageX(e.motion.x), stageY(e.motion.y), mImpl->leftDown);
        return;
    case SDL_MOUSEWHEEL: {
        // SDL reverses the values when the system uses flipped scrolling; negating them again
        // gives the same sign for the same physical turn.
        int delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        // The event goes to the last known pointer position, and one wheel step becomes a delta of
        // 3.
        mouse(events::MouseEvent::MOUSE_WHEEL, mImpl->mouseX, mImpl->mouseY, mImpl->leftDown, delta * 3);
        return;
    }
    case SDL_FINGERDOWN:
        if (touchMode)
            touch(events::TouchEvent::TOUCH_BEGIN, e.tfinger);
        return;
    case SDL_FINGERMOTION:
        if (touchMode)
            touch(events::TouchEvent::TOUCH_MOVE, e.tfinger);
        return;
    case SDL_FINGERUP:
        if (touchMode)
            touch(events::TouchEvent::TOUCH_END, e.tfinger);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        uint16_t mod = e.key.keysym.mod;
        events::KeyboardEvent event(e.type == SDL_KEYDOWN ? events::KeyboardEvent::KEY_DOWN : events::KeyboardEvent::KEY_UP,
            charCodeOf(e.key.keysym.sym, mod), keyCodeOf(e.key.keysym.sym), 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0,
            (mod & KMOD_SHIFT) != 0);
        // The back key takes focus away from text fields, unless a listener prevents it.
        bool back = event.keyCode() == ui::Keyboard::BACK;
        // The focused object gets the key first, and the event bubbles from there; without focus
        // the stage gets it directly.
        auto* target = stage.focus();
        bool proceed = target ? target->dispatchEvent(event) : stage.dispatchEvent(event);
        // The default action follows a key press only, and only if no listener prevented it. Keys
        // other than back go to the text input for editing.
        if (proceed && e.type == SDL_KEYDOWN) {
            if (back)
                stage.setFocus(nullptr);
            else
                text::TextInput::key(event);
        }
        return;
    }
    case SDL_TEXTINPUT:
        text::TextInput::text(e.text.text);
        return;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: {
            desktop::NativeApplication::nativeApplication()->activate();
            events::Event event(events::Event::ACTIVATE);
            stage.dispatchEvent(event);
            return;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            desktop::NativeApplication::nativeApplication()->deactivate();
            events::Event event(events::Event::DEACTIVATE);
            stage.dispatchEvent(event);
            return;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The stage keeps its design size; the window shows it letterboxed.
            mImpl->windowWidth = e.window.data1;
            mImpl->windowHeight = e.window.data2;
            return;
        }
        return;
    // An ordinary close ends with code 0, unlike the lost display in pumpEvents, which ends with
    // 1.
    case SDL_QUIT:
        desktop::NativeApplication::nativeApplication()->exit(0);
        return;
    }
}

size_t Host::overlayDraws() const { return mImpl ? mImpl->layerDraws : 0; }

// Takes the path of a present without the game presenting, using the first GPU stage and the back
// buffer as it stands. Without a live context nothing is shown.
void Host::showFrame()
{
    if (!mImpl || !mImpl->stage)
        return;
    auto& gpuStage = *mImpl->stage->gpuStages()[0];
    if (gpuStage.gpuContext() && !gpuStage.gpuContext()->isDisposed())
        mImpl->show(gpuStage, *gpuStage.gpuContext());
}

// Finishes a frame in two steps: the overlay is drawn into the back buffer, then the back buffer
// is scaled into the window and swapped. The first step also runs without a window, so a headless
// back buffer contains the native objects too.
void Host::Impl::show(GpuStage& gpuStage, gpu::GpuContext& context)
{
    Stage* nativeStage = gpuStage.nativeStage();
    GLuint framebuffer = context.backBufferFramebuffer();
    int w = context.backBufferWidth(), h = context.backBufferHeight();
    // Framebuffer 0 is the window itself in GL, so a zero here means there is no back buffer to
    // show.
    if (!framebuffer)
        return;
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    if (nativeStage && nativeStage->hasVisibleOverlay())
        drawOverlay(framebuffer, w, h, gpuStage.x(), gpuStage.y());
    // A swap on a connection that is gone never comes back.
    bool connected = displayLost.empty() && !(displayWatch && displayWatch->hungUp());
    if (window && nativeStage && connected) {
        int ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window, &ww, &wh);
        // Drawable pixels, which a high-density display makes more than window coordinates.
        Letterbox b = letterbox(ww, wh, nativeStage->stageWidth(), nativeStage->stageHeight());
        double s = b.scale;
        auto px = [](double v) { return static_cast<int>(std::lround(v)); };
        uint32_t c = nativeStage->color();
        // The scissor test limits clears and blits alike, so it is remembered, switched off for
        // the full clear and put back after the swap.
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        // The whole window is cleared to black first, which leaves the letterbox bars.
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Window rows run from the bottom; back-buffer rows from the top.
        int stageBottom = wh - px(b.y + nativeStage->stageHeight() * s);
        // Limits the second clear to the stage's rectangle, so its background colour does not
        // reach the bars. In a window 600 high, a 300 high stage at scale 1.5 and y 75 has its
        // lower edge at row 600 - 525 = 75.
        glEnable(GL_SCISSOR_TEST);
        glScissor(px(b.x), stageBottom, px(nativeStage->stageWidth() * s), px(nativeStage->stageHeight() * s));
        glClearColor(((c >> 16) & 255) / 255.f, ((c >> 8) & 255) / 255.f, (c & 255) / 255.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        // Both edges are rounded from their own positions rather than adding a rounded width, so
        // they do not drift from the stage's edges.
        int x0 = px(b.x + gpuStage.x() * s), x1 = px(b.x + (gpuStage.x() + w) * s);
        // y0 is above y1 on purpose: the reversed range makes the blit turn the image over. At
        // scale 2 a 300 high back buffer in a 600 high window goes from 600 down to 0.
        int y0 = wh - px(b.y + gpuStage.y() * s), y1 = wh - px(b.y + (gpuStage.y() + h) * s);
        // At scale 1 pixels map one to one and are copied exactly; other scales are smoothed.
        glBlitFramebuffer(0, 0, w, h, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, s == 1.0 ? GL_NEAREST : GL_LINEAR);
        gpu::GpuDevice::current()->swap();
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
    } else {
        // Nothing swaps headless: without a flush an unpaced loop queues commands (and the
        // driver's memory for them) without end.
        glFlush();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
}

// Composites the native display list over the back buffer: redraws the layer in software if
// something changed, uploads it if the texture is behind, and draws it as one quad. A still
// overlay costs only the quad. The caller restores the framebuffer binding.
void Host::Impl::drawOverlay(GLuint framebuffer, int width, int height, double offsetX, double offsetY)
{
    bool sized = layer && layer->width() == width && layer->height() == height;
    if (!sized || nativeRevision() != layerNative || shownRevision(*stage) != layerPixels || offsetX != layerX || offsetY != layerY) {
        if (!sized)
            layer = make<BitmapData>(width, height, true, 0);
        else
            std::fill_n(layer->pixels(), size_t(width) * height, 0u);
        // Shifts stage coordinates into back-buffer coordinates: with the GPU stage at x 20, an
        // object at x 50 is drawn at 30.
        double m[6] = { 1, 0, 0, 1, -offsetX, -offsetY };
        stage->drawTree(*layer, m, 1.0, true);
        ++layerDraws;
        // Read after drawing: laying a text out may move it.
        layerNative = nativeRevision();
        layerPixels = shownRevision(*stage);
        layerX = offsetX;
        layerY = offsetY;
        const uint32_t* p = std::as_const(*layer).pixels();
        // Native objects that draw nothing (an empty text field, say) leave nothing to composite.
        layerBlank = std::all_of(p, p + size_t(width) * height, [](uint32_t q) { return q >> 24 == 0; });
        if (!layerBlank)
            layer->toRgba(width, height, rgba);
        // Also cleared for a blank layer, so the next layer with content is uploaded.
        textureCurrent = false;
    }
    if (layerBlank)
        return;

    // The program, texture and quad are made when there is first something to composite, then
    // kept.
    if (!program) {
        GLuint vs = compileShader(GL_VERTEX_SHADER, OVERLAY_VERTEX), fs = compileShader(GL_FRAGMENT_SHADER, OVERLAY_FRAGMENT);
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        // The linked program keeps the shaders alive; deleting them here lets them go together
        // with it.
        glDeleteShader(vs);
        glDeleteShader(fs);
        glGenTextures(1, &texture);
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        GLint previousArray = 0;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousArray);
        glBindVertexArray(vertexArray);
        // Four corners in the order a triangle strip needs to cover the viewport.
        const float quad[] = { -1, -1, 1, -1, -1, 1, 1, 1 };
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        // The vertex array records the buffer bound at this moment, so later draws need to bind
        // only the array.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(0);
        glBindVertexArray(static_cast<GLuint>(previousArray));
    }
    // Save the state the GPU context expects to find again.
    GLint previousProgram = 0, previousArray = 0, previousTexture = 0, previousActive = 0, previousSampler = 0;
    GLint blendSrc = 0, blendDst = 0, viewport[4] = {};
    glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousArray);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &previousActive);
    // Texture and sampler bindings belong to a unit, so unit 0 is selected before they are read,
    // and the previously active unit is read before that.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGetIntegerv(GL_SAMPLER_BINDING, &previousSampler);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrc);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDst);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST), depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A bound sampler would override the filters set on the texture below.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The layer has one texel for each back-buffer pixel, so nothing needs filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // A new size needs new storage; at the same size the pixels are replaced in place, and only
    // after a redraw.
    if (textureWidth != width || textureHeight != height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        textureWidth = width;
        textureHeight = height;
    } else if (!textureCurrent) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    textureCurrent = true;
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "overlay"), 0);
    // The layer's colours are taken as already multiplied by their alpha, so the source is added
    // in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glBindVertexArray(static_cast<GLuint>(previousArray));
    glBlendFunc(static_cast<GLenum>(blendSrc), static_cast<GLenum>(blendDst));
    glUseProgram(static_cast<GLuint>(previousProgram));
    // Restored while unit 0 is still active; switching units first would put these bindings on the
    // wrong one.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    glBindSampler(0, static_cast<GLuint>(previousSampler));
    glActiveTexture(static_cast<GLenum>(previousActive));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // The three tests were switched off above, so only those that had been on need a call.
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (cull)
        glEnable(GL_CULL_FACE);
}

}
