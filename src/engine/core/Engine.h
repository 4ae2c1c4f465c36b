#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "runtime/geom/Rectangle.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::core {

class RenderSupport;
class StatsDisplay;

// How the engine makes its root object once the GPU context exists.
struct RootClass {
    std::function<runtime::Ref<runtime::Object>()> create;
    std::string name;

    template <class T>
    static RootClass of(std::string name)
    {
        return { [] { return std::static_pointer_cast<runtime::Object>(runtime::make<T>()); }, std::move(name) };
    }
    explicit operator bool() const { return static_cast<bool>(create); }
};

// The engine root: binds the display tree to the native stage and the GPU context, and
// turns every native frame into touches, the enter-frame broadcast, animation and drawing.
class Engine : public events::EventDispatcher {
public:
    static constexpr const char* VERSION = "1.3";

    Engine(RootClass rootClass, runtime::Ref<runtime::display::Stage> stage,
        const runtime::geom::Rectangle* viewPort = nullptr, runtime::Ref<runtime::display::GpuStage> gpuStage = nullptr,
        const std::string& renderMode = "auto", const std::string& profile = "baselineConstrained");
    ~Engine() override;

    std::string className() const override { return "engine.core::Engine"; }

    void dispose();
    void start();
    void stop();
    void nextFrame();
    void advanceTime(double passedTime);
    // Draws and presents the stage whether or not anything changed (screenshots, tests); the
    // frame loop draws only a stage that changed since its last frame.
    void render();
    void makeCurrent();

    // --- statistics panel ---
    // Before the context exists the call waits for the root to be created.
    void showStatsAt(std::string_view hAlign = "left", std::string_view vAlign = "top", double scale = 1);
    bool showStats() const;
    void setShowStats(bool value);

    // --- program registry ---
    void registerProgram(const std::string& name, const runtime::Ref<runtime::utils::ByteArray>& vertexProgram,
        const runtime::Ref<runtime::utils::ByteArray>& fragmentProgram);
    void deleteProgram(const std::string& name);
    const runtime::Ref<runtime::gpu::GpuProgram>& getProgram(std::string_view name) const;
    bool hasProgram(std::string_view name) const;

    bool isStarted() const { return mStarted; }
    const runtime::Ref<animation::Juggler>& juggler() const { return mJuggler; }
    const runtime::Ref<runtime::gpu::GpuContext>& context() const { return mContext; }
    bool simulateMultitouch() const { return mSimulateMultitouch; }
    void setSimulateMultitouch(bool value);
    bool enableErrorChecking() const { return mEnableErrorChecking; }
    void setEnableErrorChecking(bool value);
    int32_t antiAliasing() const { return mAntiAliasing; }
    void setAntiAliasing(int32_t value);
    // The live rectangle: changing its fields takes effect at the next render.
    runtime::geom::Rectangle& viewPort() { return mViewPort; }
    void setViewPort(const runtime::geom::Rectangle& value) { mViewPort = value; }
    double contentScaleFactor() const;
    const runtime::Ref<runtime::display::Sprite>& nativeOverlay() const { return mNativeOverlay; }
    const runtime::Ref<display::Stage>& stage() const { return mStage; }
    const runtime::Ref<runtime::display::GpuStage>& gpuStage() const { return mGpuStage; }
    const runtime::Ref<runtime::display::Stage>& nativeStage() const { return mNativeStage; }
    const runtime::Ref<display::DisplayObject>& root() const { return mRoot; }
    std::map<std::string, runtime::Value, std::less<>>& customData() { return mCustomData; }
    bool shareContext() const { return mShareContext; }
    void setShareContext(bool value) { mShareContext = value; }
    const std::string& profile() const { return mProfile; }
    const runtime::Ref<RenderSupport>& support() const { return mSupport; }
    const runtime::Ref<events::TouchProcessor>& touchProcessor() const { return mTouchProcessor; }
    // The last message shown over the GPU layer, empty when none.
    const std::string& fatalError() const { return mFatalError; }

    // --- the running engine ---
    static Engine* current() { return sCurrent; }
    static const runtime::Ref<runtime::gpu::GpuContext>& currentContext();
    static animation::Juggler* currentJuggler();
    // Runs `release` at the end of a later frame's advance, at most RELEASES_PER_FRAME a frame in
    // the order given, so letting go of a large set at once (a fight's textures and documents)
    // stalls no frame; what is left runs at the engine's dispose or end. Without a current
    // engine it runs at once.
    static constexpr size_t RELEASES_PER_FRAME = 16;
    static void releaseLater(std::function<void()> release);
    static double currentContentScaleFactor();
    static bool multitouchEnabled();
    // IllegalOperationError while an engine is current.
    static void setMultitouchEnabled(bool value);
    static bool handleLostContext() { return sHandleLostContext; }
    static void setHandleLostContext(bool value);

private:
    void initialize();
    void renderFrame();
    void renderIfChanged();
    bool stageChangedSinceDrawn();
    void initializeGraphicsAPI();
    void initializeRoot();
    void updateViewPort(bool forceUpdate = false);
    void updateNativeOverlay();
    void showFatalError(const std::string& message);
    void onGpuStageError(runtime::events::ErrorEvent& event);
    void onContextCreated(runtime::events::Event& event);
    void onEnterFrame();
    void onKey(runtime::events::KeyboardEvent& event);
    void onResize();
    void onRootCreatedShowStats();
    void onTouch(runtime::events::Event& event);
    std::vector<const char*> touchEventTypes() const;
    bool contextValid() const;
    void removeNativeListeners();

    runtime::Ref<runtime::display::GpuStage> mGpuStage;
    runtime::Ref<display::Stage> mStage;
    RootClass mRootClass;
    runtime::Ref<display::DisplayObject> mRoot;
    runtime::Ref<animation::Juggler> mJuggler;
    void runReleases(size_t most);
    void flushReleases();
    std::vector<std::function<void()>> mReleases;
    size_t mReleasesRun = 0;
    bool mStarted = false;
    runtime::Ref<RenderSupport> mSupport;
    runtime::Ref<events::TouchProcessor> mTouchProcessor;
    int32_t mAntiAliasing = 0;
    bool mSimulateMultitouch = false;
    bool mEnableErrorChecking = false;
    double mLastFrameTimestamp = 0;
    bool mLeftMouseDown = false;
    bool mShareContext = false;
    std::string mProfile;
    runtime::geom::Rectangle mViewPort;
    runtime::geom::Rectangle mPreviousViewPort;
    runtime::geom::Rectangle mClippedViewPort;
    runtime::Ref<runtime::display::Stage> mNativeStage;
    runtime::Ref<runtime::display::Sprite> mNativeOverlay;
    runtime::Ref<runtime::gpu::GpuContext> mContext;
    std::map<std::string, runtime::Ref<runtime::gpu::GpuProgram>, std::less<>> mPrograms;
    std::map<std::string, runtime::Value, std::less<>> mCustomData;
    std::vector<const char*> mTouchTypes;
    uint32_t mInitializeTimeout = 0;
    bool mDisposed = false;
    std::string mFatalError;
    runtime::Ref<StatsDisplay> mStatsDisplay;
    // The stage's change count when this engine last drew it, and whether the back buffer
    // must be drawn anew whatever the stage says (a new or resized buffer, a failed frame).
    uint64_t mDrawnGeneration = 0;
    bool mRedrawRequired = true;
    // The placement asked for before the context existed.
    struct StatsPlacement {
        std::string hAlign = "left";
        std::string vAlign = "top";
        double scale = 1;
    } mPendingStats;

    static inline Engine* sCurrent = nullptr;
    static inline bool sHandleLostContext = false;
    // Counts the frames at which some engine found the stage changed: each engine compares
    // it with the count it drew, so one engine taking the change hides it from no other.
    static inline uint64_t sStageGeneration = 1;
    static const bool sResetRegistered;
};

}
