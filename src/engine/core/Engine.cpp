/*
 * Connects a native stage and its GPU layer to a tree of display objects. The constructor adds
 * native listeners and then either adopts an existing context through a short timeout or requests
 * one; both ways lead to initialize(), which sets up programs and creates the root object. From
 * then on enterFrame advances touches, stage and juggler while started, and draws if something
 * changed; with a shared context it does nothing and the host drives the frames. Static helpers
 * serve the engine in sCurrent, and entry points that run user code from native events call
 * makeCurrent() or run inside a frame that did.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/ProgramRegistry.h"

#include "engine/animation/Juggler.h"
#include "engine/core/RenderSupport.h"
#include "engine/core/StatsDisplay.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/KeyboardEvent.h"
#include "engine/events/ResizeEvent.h"
#include "engine/events/TouchProcessor.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/Guarded.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"
#include "runtime/display/GpuStage.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/gpu/GpuContext.h"
#include "runtime/gpu/GpuProgram.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "runtime/ui/Mouse.h"
#include "runtime/ui/Multitouch.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/utils/Timing.h"

namespace engine::core {

namespace {

// Starts at 1 and grows by one with each change, so a stored 0 always means that nothing was
// looked up yet.
uint64_t sRegistrySerial = 1;

// The current engine or its programs changed: programs found before are searched again.
void registryChanged() { ++sRegistrySerial; }

}

// A program looked up earlier can be reused while this number is the same as at the lookup; a
// different number means it may be gone or belong to another engine.
uint64_t programRegistrySerial() { return sRegistrySerial; }

using runtime::Ref;

namespace {

// Turns the millisecond timer into seconds, the unit of the passed time given to animations: 1500
// becomes 1.5.
double now()
{
    return runtime::utils::getTimer() / 1000.0;
}

struct PhaseOf {
    const char* nativeType;
    const char* phase;
};

// "mouseMove" is missing: its phase depends on the button state.
constexpr PhaseOf kTouchPhases[] = {
    { "touchBegin", "began" },
    { "touchMove", "moved" },
    { "touchEnd", "ended" },
    { "mouseDown", "began" },
    { "mouseUp", "ended" },
};

// Whether a native object shows anything: containers count only for what they hold.
bool showsNatively(const runtime::display::DisplayObject& object)
{
    // Written as a negated comparison so that a NaN alpha also counts as invisible. A hidden
    // container hides its children, so they are not looked at.
    if (!object.visible() || !(object.alpha() > 0))
        return false;
    // The engine's own overlay sits on the native stage from the start. Counting it while it is
    // empty would make stageChangedSinceDrawn ask for a redraw in every frame.
    const auto* container = dynamic_cast<const runtime::display::DisplayObjectContainer*>(&object);
    if (!container)
        return true;
    for (const auto& child : container->children())
        if (showsNatively(*child))
            return true;
    return false;
}

}

Engine::Engine(RootClass rootClass, Ref<runtime::display::Stage> stage, const runtime::geom::Rectangle* viewPort,
    Ref<runtime::display::GpuStage> gpuStage, const std::string& renderMode, const std::string& profile)
{
    if (!stage)
        throw runtime::ArgumentError("Stage must not be null");
    if (!rootClass)
        throw runtime::ArgumentError("Root class must not be null");
    // Without an explicit GPU layer the first one of the stage is taken; a stage with none is
    // refused below.
    if (!gpuStage && !stage->gpuStages().empty())
        gpuStage = stage->gpuStages()[0];
    if (!gpuStage)
        throw runtime::ArgumentError("Stage has no GPU layer");

    // Comes after the argument checks, so a refused call leaves the previous engine current.
    makeCurrent();
    mRootClass = std::move(rootClass);
    // The rectangle is copied; without one the view port covers the native stage at its present
    // size.
    mViewPort = viewPort ? *viewPort : runtime::geom::Rectangle(0, 0, stage->stageWidth(), stage->stageHeight());
    mPreviousViewPort.setTo(0, 0, 0, 0);
    mGpuStage = std::move(gpuStage);
    mStage = runtime::make<display::Stage>(runtime::ecma::toInt32(mViewPort.width),
        runtime::ecma::toInt32(mViewPort.height), stage->color());
    mNativeOverlay = runtime::make<runtime::display::Sprite>();
    // Moved from only here, because the view port and the engine's stage above still read size and
    // color through the parameter.
    mNativeStage = std::move(stage);
    mNativeStage->addChild(mNativeOverlay);
    mTouchProcessor = runtime::make<events::TouchProcessor>(mStage);
    mJuggler = runtime::make<animation::Juggler>();
    mProfile = profile;
    mLastFrameTimestamp = now();
    mSupport = runtime::make<RenderSupport>();

    mNativeStage->setScaleMode("noScale");
    mNativeStage->setAlign("TL");
    // Kept in a member so that removeNativeListeners takes off exactly the types added here, even
    // if cursor support or input mode differ by then.
    mTouchTypes = touchEventTypes();
    for (const char* type : mTouchTypes)
        mNativeStage->addEventListener(type, runtime::listener(this, &Engine::onTouch), false, 0, true);
    mNativeStage->addEventListener("enterFrame", runtime::listener(this, &Engine::onEnterFrame), false, 0, true);
    mNativeStage->addEventListener("keyDown", runtime::listener(this, &Engine::onKey), false, 0, true);
    mNativeStage->addEventListener("keyUp", runtime::listener(this, &Engine::onKey), false, 0, true);
    mNativeStage->addEventListener("resize", runtime::listener(this, &Engine::onResize), false, 0, true);

    const auto& existing = mGpuStage->gpuContext();
    if (existing && !existing->isDisposed()) {
        mShareContext = true;
        // Deferred by a timer rather than called here, so code that has just built the engine can
        // still add listeners for GPU_CONTEXT_CREATE and ROOT_CREATED.
        mInitializeTimeout = runtime::utils::setTimeout(this, &Engine::initialize, 1);
        return;
    }

    mShareContext = false;
    // Priority 1: the engine must set up before batches and filters hear the same event.
    mGpuStage->addEventListener("gpuContextCreate", runtime::listener(this, &Engine::onContextCreated), false, 1, true);
    mGpuStage->addEventListener("error", runtime::listener(this, &Engine::onGpuStageError), false, 1, true);
    // A request that throws does not fail the constructor: the message goes to the native overlay,
    // and the engine stays without a context and therefore does not draw.
    try {
        mGpuStage->requestGpuContext(renderMode, profile);
    } catch (const std::exception& e) {
        showFatalError(std::string("GpuContext error: ") + e.what());
    }
}

// A case of a test suite starts with no engine current, whatever the last one left.
const bool Engine::sResetRegistered = (runtime::registerSingletonReset([] {
    sCurrent = nullptr;
    sHandleLostContext = false;
}),
    true);

Engine::~Engine()
{
    // Runs first, while the members that queued releases may refer to still exist.
    flushReleases();
    // The timer holds a plain pointer to this engine and must not fire after it is gone.
    if (mInitializeTimeout)
        runtime::utils::clearTimeout(mInitializeTimeout);
    // Another engine may have become current in the meantime and must stay so.
    if (sCurrent == this)
        sCurrent = nullptr;
    registryChanged();
}

void Engine::makeCurrent()
{
    // Every frame makes its engine current: programs found stay valid while it already was.
    if (sCurrent == this)
        return;
    sCurrent = this;
    registryChanged();
}

// --- statics ---

const Ref<runtime::gpu::GpuContext>& Engine::currentContext()
{
    static const Ref<runtime::gpu::GpuContext> none;
    return sCurrent ? sCurrent->mContext : none;
}

animation::Juggler* Engine::currentJuggler()
{
    return sCurrent ? sCurrent->mJuggler.get() : nullptr;
}

// Queues work on the current engine, to be run a few at a time by advanceTime. With no engine, or
// a disposed one whose queue is no longer served, the function runs at once in the caller.
void Engine::releaseLater(std::function<void()> release)
{
    if (!release)
        return;
    if (!sCurrent || sCurrent->mDisposed) {
        release();
        return;
    }
    sCurrent->mReleases.push_back(std::move(release));
}

void Engine::flushReleases()
{
    // Repeats because a release may queue another one; the list is empty only after a turn that
    // added nothing.
    while (!mReleases.empty())
        runReleases(mReleases.size());
}

// Runs at most the given number of releases, continuing at mReleasesRun. With 10 queued and a
// limit of 4, three calls run entries 0 to 3, 4 to 7, and 8 and 9.
void Engine::runReleases(size_t most)
{
    // A release may queue more; those wait for the next turn.
    const size_t end = std::min(mReleases.size(), mReleasesRun + most);
    while (mReleasesRun < end) {
        // Moved into a local before the call: a release that queues another may make the vector
        // reallocate, which would invalidate a reference into it. Access by index stays valid for
        // the same reason.
        auto release = std::move(mReleases[mReleasesRun++]);
        runtime::guarded(release, "release");
    }
    // Entries already run stay as empty slots until the whole list is done, which avoids shifting
    // the rest at each call.
    if (mReleasesRun == mReleases.size()) {
        mReleases.clear();
        mReleasesRun = 0;
    }
}

double Engine::currentContentScaleFactor()
{
    return sCurrent ? sCurrent->contentScaleFactor() : 1.0;
}

bool Engine::multitouchEnabled()
{
    return runtime::ui::Multitouch::inputMode() == "touchPoint";
}

// The constructor picks its touch or mouse listeners from this mode once, so a later change could
// not switch them.
void Engine::setMultitouchEnabled(bool value)
{
    if (sCurrent)
        throw runtime::IllegalOperationError("'multitouchEnabled' must be set before Engine instance is created");
    runtime::ui::Multitouch::setInputMode(value ? "touchPoint" : "none");
}

void Engine::setHandleLostContext(bool value)
{
    if (sCurrent)
        throw runtime::IllegalOperationError("'handleLostContext' must be set before Engine instance is created");
    sHandleLostContext = value;
}

// Native pixels per stage unit, measured on the width alone: a view port 640 wide over a stage 320
// wide gives 2.
double Engine::contentScaleFactor() const
{
    return mViewPort.width / mStage->stageWidth();
}

// --- program registry ---

void Engine::registerProgram(const std::string& name, const Ref<runtime::utils::ByteArray>& vertexProgram,
    const Ref<runtime::utils::ByteArray>& fragmentProgram)
{
    // Checked before anything is created, so a duplicate name costs no GPU program. A name is free
    // again after deleteProgram or after a new context has emptied the registry.
    if (mPrograms.contains(name))
        throw runtime::Error("Another program with this name is already registered");
    // The context is set by initializeGraphicsAPI; registration is not possible earlier.
    if (!mContext)
        throw runtime::TypeError("Cannot access a property or method of a null object reference.", 1009);
    Ref<runtime::gpu::GpuProgram> program = mContext->createProgram();
    // The program enters the registry only after the upload, so an upload that throws leaves the
    // registry and its serial as they were.
    program->upload(vertexProgram, fragmentProgram);
    mPrograms.emplace(name, std::move(program));
    registryChanged();
}

// An unknown name is ignored. The program is disposed for all who hold it, and the raised serial
// tells them to look it up again.
void Engine::deleteProgram(const std::string& name)
{
    auto it = mPrograms.find(name);
    if (it == mPrograms.end())
        return;
    it->second->dispose();
    mPrograms.erase(it);
    registryChanged();
}

// Gives a reference into the registry, or to a shared empty Ref for an unknown name. Copy the Ref
// to keep it across registry changes.
const Ref<runtime::gpu::GpuProgram>& Engine::getProgram(std::string_view name) const
{
    static const Ref<runtime::gpu::GpuProgram> none;
    auto it = mPrograms.find(name);
    return it == mPrograms.end() ? none : it->second;
}

bool Engine::hasProgram(std::string_view name) const
{
    return mPrograms.find(name) != mPrograms.end();
}

// --- properties ---

void Engine::setSimulateMultitouch(bool value)
{
    mSimulateMultitouch = value;
    // Before there is a context the value is only stored; initialize() hands it to the touch
    // processor.
    if (mContext)
        mTouchProcessor->setSimulateMultitouch(value);
}

void Engine::setEnableErrorChecking(bool value)
{
    mEnableErrorChecking = value;
    // Without a context the stored value waits for initializeGraphicsAPI, which applies it to each
    // new one.
    if (mContext)
        mContext->setEnableErrorChecking(value);
}

void Engine::setAntiAliasing(int32_t value)
{
    if (value == mAntiAliasing)
        return;
    mAntiAliasing = value;
    // Forced, because the view port itself has not changed and updateViewPort would return early.
    // Without a valid context the value is picked up when the next one is set up.
    if (contextValid())
        updateViewPort(true);
}

bool Engine::contextValid() const
{
    return mContext && !mContext->isDisposed();
}

// Mouse events are used where there is a cursor or multitouch is off. The list holds pointers to
// string literals, which stay valid when it is stored.
std::vector<const char*> Engine::touchEventTypes() const
{
    if (runtime::ui::Mouse::supportsCursor() || !multitouchEnabled())
        return { "mouseDown", "mouseMove", "mouseUp" };
    return { "touchBegin", "touchMove", "touchEnd" };
}

// --- lifecycle ---

void Engine::start()
{
    mStarted = true;
    // Restarts the clock, so the time spent stopped does not reach the animations as one huge
    // step.
    mLastFrameTimestamp = now();
}

// While stopped, touches and keys are dropped and animations rest, but onEnterFrame still redraws
// a changed stage.
void Engine::stop()
{
    mStarted = false;
}

void Engine::onContextCreated(runtime::events::Event& event)
{
    // A context already held means this event announces a replacement after a loss. The first
    // event finds mContext empty and goes on to initialize().
    if (!sHandleLostContext && mContext) {
        stop();
        // Keeps listeners of lower priority from rebuilding their resources for an engine that has
        // just given up.
        event.stopImmediatePropagation();
        showFatalError("Fatal error: The application lost the device context!");
        runtime::trace("[Engine] The device context was lost. Enable 'Engine.handleLostContext' to avoid this error.");
        return;
    }
    initialize();
}

void Engine::onGpuStageError(runtime::events::ErrorEvent& event)
{
    if (event.errorID() == 3702)
        showFatalError("This application is not correctly embedded (wrong wmode value)");
    else
        showFatalError("GpuStage error: " + event.text());
}

void Engine::initialize()
{
    // The timer has fired, so there is nothing left for dispose() or the destructor to cancel.
    mInitializeTimeout = 0;
    makeCurrent();
    initializeGraphicsAPI();
    // The root is created after the context and the programs, because its constructor may already
    // need them.
    initializeRoot();
    mTouchProcessor->setSimulateMultitouch(mSimulateMultitouch);
    // Taken last, so the time spent on set-up is not counted in the first frame.
    mLastFrameTimestamp = now();
}

void Engine::initializeGraphicsAPI()
{
    mContext = mGpuStage->gpuContext();
    mContext->setEnableErrorChecking(mEnableErrorChecking);
    // A new context has an empty back buffer.
    mRedrawRequired = true;
    // The programs of a lost context are dropped, not disposed; their owners register them again.
    mPrograms.clear();
    registryChanged();
    // Needs the new context and the emptied registry, as registerProgram refuses a name that is
    // still there.
    display::QuadBatch::registerPrograms();
    updateViewPort(true);
    runtime::trace("[Engine] Initialization complete.");
    runtime::trace("[Engine] Display Driver:" + mContext->driverInfo());
    // Sent after every context set-up, and on the first one before ROOT_CREATED.
    dispatchEventWith(events::Event::GPU_CONTEXT_CREATE, false, runtime::Value(mContext));
}

void Engine::initializeRoot()
{
    // The display tree outlives a lost context, so the root is created once and kept when
    // initialize() runs again.
    if (mRoot)
        return;
    // The cast gives null when the class does not produce a display object, which is reported with
    // the class name.
    mRoot = std::dynamic_pointer_cast<display::DisplayObject>(mRootClass.create());
    if (!mRoot)
        throw runtime::Error("Invalid root class: " + mRootClass.name);
    // Index 0 places the root beneath anything the stage already holds.
    mStage->addChildAt(mRoot, 0);
    dispatchEventWith(events::Event::ROOT_CREATED, false, runtime::Value(mRoot));
}

// --- frame ---

void Engine::onEnterFrame()
{
    if (mShareContext)
        return;
    if (mStarted)
        nextFrame();
    else
        renderIfChanged();
}

void Engine::nextFrame()
{
    const double time = now();
    const double passedTime = time - mLastFrameTimestamp;
    mLastFrameTimestamp = time;
    advanceTime(passedTime);
    renderIfChanged();
}

// Each phase is guarded on its own: a listener that throws in touch handling or on
// enter-frame must not cost the frame its animation and drawing, or the screen freezes
// while input goes on. The error is reported once per phase and message.
void Engine::advanceTime(double passedTime)
{
    // Listeners and animations called below reach this engine through the static helpers.
    makeCurrent();
    // Touches come first, so what their listeners change is seen by the enter-frame and juggler
    // phases of the same frame.
    runtime::guarded([&] { mTouchProcessor->advanceTime(passedTime); }, "touch");
    runtime::guarded([&] { mStage->advanceTime(passedTime); }, "enterFrame");
    runtime::guarded([&] { mJuggler->advanceTime(passedTime); }, "juggler");
    // The limit spreads a large batch of releases over several frames; the remainder stays queued.
    if (mReleasesRun < mReleases.size())
        runReleases(RELEASES_PER_FRAME);
}

bool Engine::stageChangedSinceDrawn()
{
    // The changed flag is shared by all engines, so taking it would hide the change from the
    // others. It is turned into a count that each engine compares with its own mDrawnGeneration.
    if (display::DisplayObject::takeStageChanged())
        ++sStageGeneration;
    // A shared context is cleared and presented by its host, so the stage is drawn every time.
    // The host composites native objects (text over the stage, the fatal-error message) into
    // the back buffer at each present, so while any shows the stage is drawn every frame.
    return mRedrawRequired || mShareContext || mDrawnGeneration != sStageGeneration
        || !mPreviousViewPort.equals(mViewPort) || showsNatively(*mNativeStage);
}

// A still stage leaves the last picture in the back buffer and on screen: no clear, no walk,
// no present. Listeners, timers and the juggler ran already.
void Engine::renderIfChanged()
{
    // The order matters: without a valid context the changed flag is not taken and waits for a
    // frame that can be drawn.
    if (contextValid() && stageChangedSinceDrawn())
        render();
}

void Engine::render()
{
    if (!contextValid())
        return;
    // Repeated here for direct calls of render(); after renderIfChanged the flag has normally been
    // taken already.
    if (display::DisplayObject::takeStageChanged())
        ++sStageGeneration;
    // Taken before the walk: what changes while drawing shows in the next frame.
    mDrawnGeneration = sStageGeneration;
    // Cleared only by a frame drawn to its end, so a failed one is drawn again.
    mRedrawRequired = true;
    runtime::guarded([&] { renderFrame(); }, "render");
}

void Engine::renderFrame()
{
    makeCurrent();
    // The back buffer must have its new size before it is cleared, and the projection below uses
    // the clipped view port computed here.
    updateViewPort();
    updateNativeOverlay();
    mSupport->nextFrame();
    if (!mShareContext)
        RenderSupport::clear(mStage->color(), 1.0);

    const double scaleX = mViewPort.width / mStage->stageWidth();
    const double scaleY = mViewPort.height / mStage->stageHeight();
    mContext->setDepthTest(false, "always");
    mContext->setCulling("none");

    mSupport->setRenderTarget(nullptr);
    // Shows just the visible part of the stage. For a view port at x -100, 640 wide, over a stage
    // 320 wide, the scale is 2; if 540 pixels remain after clipping, the projection starts at 50
    // and is 270 wide, which ends at 320.
    mSupport->setOrthographicProjection(mViewPort.x < 0 ? -mViewPort.x / scaleX : 0.0,
        mViewPort.y < 0 ? -mViewPort.y / scaleY : 0.0, mClippedViewPort.width / scaleX,
        mClippedViewPort.height / scaleY);

    mStage->render(*mSupport, 1.0);
    // Draws the quads still collected in the open batch. It must come before the draw count is
    // read and the picture is presented.
    mSupport->finishQuadBatch();
    if (mStatsDisplay)
        mStatsDisplay->setDrawCount(mSupport->drawCount());

    if (!mShareContext)
        mContext->present();
    mRedrawRequired = false;
}

void Engine::updateViewPort(bool forceUpdate)
{
    if (!forceUpdate && mPreviousViewPort.equals(mViewPort))
        return;
    mPreviousViewPort = mViewPort;
    // Computed for a shared context too, since renderFrame needs it; the back buffer settings
    // further down are left to the host.
    mClippedViewPort = mViewPort.intersection(
        runtime::geom::Rectangle(0, 0, mNativeStage->stageWidth(), mNativeStage->stageHeight()));
    if (mShareContext)
        return;
    mRedrawRequired = true;
    // In this profile the buffer is shrunk before the GPU layer moves, so the old size is not
    // combined with the new position. The real size follows after the move.
    if (mProfile == "baselineConstrained")
        mSupport->configureBackBuffer(32, 32, mAntiAliasing, false);
    mGpuStage->setX(mClippedViewPort.x);
    mGpuStage->setY(mClippedViewPort.y);
    mSupport->configureBackBuffer(runtime::ecma::toInt32(mClippedViewPort.width),
        runtime::ecma::toInt32(mClippedViewPort.height), mAntiAliasing, false);
}

// Gives the overlay the position and scale of the view port, so native objects in it can be placed
// in stage coordinates, as showFatalError does.
void Engine::updateNativeOverlay()
{
    mNativeOverlay->setX(mViewPort.x);
    mNativeOverlay->setY(mViewPort.y);
    mNativeOverlay->setScaleX(mViewPort.width / mStage->stageWidth());
    mNativeOverlay->setScaleY(mViewPort.height / mStage->stageHeight());
}

// --- input ---

void Engine::onTouch(runtime::events::Event& event)
{
    if (!mStarted)
        return;

    // A mouse event keeps these defaults: touch 0 with full pressure and a size of 1 by 1.
    double globalX = 0, globalY = 0, pressure = 1.0, width = 1.0, height = 1.0;
    int32_t touchID = 0;
    if (auto* mouse = dynamic_cast<runtime::events::MouseEvent*>(&event)) {
        globalX = mouse->stageX();
        globalY = mouse->stageY();
        if (event.type() == "mouseDown")
            mLeftMouseDown = true;
        else if (event.type() == "mouseUp")
            mLeftMouseDown = false;
    } else if (auto* touch = dynamic_cast<runtime::events::TouchEvent*>(&event)) {
        globalX = touch->stageX();
        globalY = touch->stageY();
        touchID = touch->touchPointID();
        pressure = touch->pressure();
        width = touch->sizeX();
        height = touch->sizeY();
    } else {
        return;
    }

    const char* phase = nullptr;
    if (event.type() == "mouseMove")
        phase = mLeftMouseDown ? "moved" : "hover";
    // The table has no entry for mouseMove, so the phase chosen above survives this loop. A type
    // found in neither place is ignored.
    for (const PhaseOf& entry : kTouchPhases)
        if (event.type() == entry.nativeType)
            phase = entry.phase;
    if (!phase)
        return;

    // Converts native to stage coordinates. With a stage 320 wide and a view port at x 100, 640
    // wide, a touch at 420 becomes 320 * 320 / 640 = 160.
    const double x = mStage->stageWidth() * (globalX - mViewPort.x) / mViewPort.width;
    const double y = mStage->stageHeight() * (globalY - mViewPort.y) / mViewPort.height;
    // Only queued here; the touch processor handles it in the next advanceTime.
    mTouchProcessor->enqueue(touchID, phase, x, y, pressure, width, height);
}

void Engine::onKey(runtime::events::KeyboardEvent& event)
{
    if (!mStarted)
        return;
    // Key events arrive outside a frame, when another engine may be current.
    makeCurrent();
    auto keyEvent = runtime::make<events::KeyboardEvent>(event.type(), event.charCode(), event.keyCode(),
        event.keyLocation(), event.ctrlKey(), event.altKey(), event.shiftKey());
    mStage->dispatchEvent(*keyEvent);
}

void Engine::onResize()
{
    // A new window size marks no display object as changed, so the redraw has to be asked for.
    mRedrawRequired = true;
    auto resizeEvent = runtime::make<events::ResizeEvent>(events::Event::RESIZE, mNativeStage->stageWidth(),
        mNativeStage->stageHeight(), false);
    mStage->dispatchEvent(*resizeEvent);
}

// Uses a native text field because the message must appear even when there is no GPU context.
// While it is visible, stageChangedSinceDrawn asks for a redraw in each frame.
void Engine::showFatalError(const std::string& message)
{
    auto textField = runtime::make<runtime::text::TextField>();
    auto format = runtime::make<runtime::text::TextFormat>("Verdana", 12, 0xFFFFFFu);
    format->setAlign("center");
    textField->setDefaultTextFormat(format);
    textField->setWordWrap(true);
    textField->setWidth(mStage->stageWidth() * 0.75);
    textField->setAutoSize("center");
    textField->setText(message);
    // Measured after the text, format and wrapping width are set, since these decide the text
    // size. On a stage 320 wide, a text 200 wide is placed at 60.
    textField->setX((mStage->stageWidth() - textField->textWidth()) / 2);
    textField->setY((mStage->stageHeight() - textField->textHeight()) / 2);
    textField->setBackground(true);
    textField->setBackgroundColor(0x440000);
    mNativeOverlay->addChild(textField);
    // Also logged: headless runs have nobody looking at the overlay.
    runtime::trace(message);
    mFatalError = message;
}

// --- statistics panel ---

void Engine::showStatsAt(std::string_view hAlign, std::string_view vAlign, double scale)
{
    if (!mContext) {
        // One registration however often this is called; the last placement asked for wins,
        // as it would after several deferred calls in a row.
        mPendingStats = { std::string(hAlign), std::string(vAlign), scale };
        addEventListener(events::Event::ROOT_CREATED, runtime::listener(this, &Engine::onRootCreatedShowStats));
        return;
    }
    if (!mStatsDisplay) {
        mStatsDisplay = runtime::make<StatsDisplay>();
        // Touches pass through the panel to the objects beneath it.
        mStatsDisplay->setTouchable(false);
        mStage->addChild(mStatsDisplay);
    }
    const int32_t stageWidth = mStage->stageWidth();
    const int32_t stageHeight = mStage->stageHeight();
    // Scaled before it is placed, because the alignment below uses the scaled size. On a stage 320
    // wide, a panel 75 wide goes to 245 on the right and to 122 in the middle, where 122.5 is cut
    // to a whole number.
    mStatsDisplay->setScaleX(scale);
    mStatsDisplay->setScaleY(scale);
    if (hAlign == "left")
        mStatsDisplay->setX(0);
    else if (hAlign == "right")
        mStatsDisplay->setX(stageWidth - mStatsDisplay->width());
    else
        mStatsDisplay->setX(runtime::ecma::toInt32((stageWidth - mStatsDisplay->width()) / 2));
    if (vAlign == "top")
        mStatsDisplay->setY(0);
    else if (vAlign == "bottom")
        mStatsDisplay->setY(stageHeight - mStatsDisplay->height());
    else
        mStatsDisplay->setY(runtime::ecma::toInt32((stageHeight - mStatsDisplay->height()) / 2));
}

void Engine::onRootCreatedShowStats()
{
    // Removed first, so the deferred request is carried out once.
    removeEventListener(events::Event::ROOT_CREATED, runtime::listener(this, &Engine::onRootCreatedShowStats));
    showStatsAt(mPendingStats.hAlign, mPendingStats.vAlign, mPendingStats.scale);
}

bool Engine::showStats() const
{
    return mStatsDisplay && mStatsDisplay->parent();
}

void Engine::setShowStats(bool value)
{
    if (value == showStats())
        return;
    // Reaching this with false means the panel is showing, so the pointer is set. Hiding keeps the
    // object along with its scale and position for the next time.
    if (!value)
        mStatsDisplay->removeFromParent();
    else if (mStatsDisplay)
        mStage->addChild(mStatsDisplay);
    else
        showStatsAt();
}

// --- disposal ---

void Engine::removeNativeListeners()
{
    mNativeStage->removeEventListener("enterFrame", runtime::listener(this, &Engine::onEnterFrame));
    mNativeStage->removeEventListener("keyDown", runtime::listener(this, &Engine::onKey));
    mNativeStage->removeEventListener("keyUp", runtime::listener(this, &Engine::onKey));
    mNativeStage->removeEventListener("resize", runtime::listener(this, &Engine::onResize));
    mNativeStage->removeChild(mNativeOverlay);
    mGpuStage->removeEventListener("gpuContextCreate", runtime::listener(this, &Engine::onContextCreated));
    mGpuStage->removeEventListener("error", runtime::listener(this, &Engine::onGpuStageError));
    // Walks the stored list rather than asking touchEventTypes() again, which could answer
    // differently now.
    for (const char* type : mTouchTypes)
        mNativeStage->removeEventListener(type, runtime::listener(this, &Engine::onTouch));
}

void Engine::dispose()
{
    if (mDisposed)
        return;
    // Comes before mDisposed is set: releases queued meanwhile still join this list, while later
    // ones run at once through releaseLater.
    flushReleases();
    mDisposed = true;
    stop();
    // Detached before the teardown, so no native event reaches an engine that is partly disposed.
    removeNativeListeners();
    if (mInitializeTimeout) {
        runtime::utils::clearTimeout(mInitializeTimeout);
        mInitializeTimeout = 0;
    }
    // Here the context may still be alive, so the programs are disposed and not merely dropped as
    // after a context loss.
    for (auto& [name, program] : mPrograms)
        program->dispose();
    mPrograms.clear();
    registryChanged();
    if (mStage)
        mStage->dispose();
    if (mSupport)
        mSupport->dispose();
    if (mTouchProcessor)
        mTouchProcessor->dispose();
    // A shared context belongs to the host and stays usable for it.
    if (mContext && !mShareContext)
        mContext->dispose(true);
    // Cleared last, so that code run by the disposals above can still reach this engine through
    // the static helpers.
    if (sCurrent == this)
        sCurrent = nullptr;
}

}
