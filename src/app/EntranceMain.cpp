/*
 * Brings the engine up on the native stage and keeps the two in step. The constructor only posts
 * the start to the main loop, so the object is fully built, derived parts included, before
 * loaderInfo_completeHandler makes the engine; until then _engine is null. That handler also hooks
 * up the resize and deactivate events, and deactivation in turn hooks up activation, so the stage
 * handlers can count on an engine. Screen measures go to static fields of Constants_Welcome.
 */
#include "app/EntranceMain.h"

#include "engine/display/Stage.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "runtime/Bind.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/desktop/NativeApplication.h"
#include "runtime/system/Capabilities.h"
#include "toolkit/system/DeviceCapabilities.h"
#include "toplevel/GameContainer.h"

using lumo::welcome::Constants_Welcome;
using runtime::Listener;

EntranceMain::EntranceMain(runtime::Ref<runtime::display::Stage> stage)
    : mNativeStage(std::move(stage))
{
    if (mNativeStage) {
        mNativeStage->setScaleMode("noScale");
        mNativeStage->setAlign("TL");
        mNativeStage->setQuality("low");
    }
    setMouseEnabled(false);
    setMouseChildren(false);
    runtime::MainLoop::instance().post(runtime::bind(this, &EntranceMain::loaderInfo_completeHandler));
}

EntranceMain::~EntranceMain()
{
    // There is no engine if the posted start never ran.
    if (_engine)
        _engine->dispose();
}

void EntranceMain::loaderInfo_completeHandler()
{
    engine::core::Engine::setHandleLostContext(runtime::system::Capabilities::manufacturer().find("iOS") == std::string::npos);
    engine::core::Engine::setMultitouchEnabled(false);
    runtime::desktop::NativeApplication::nativeApplication()->setSystemIdleMode("keepAwake");
    _engine = runtime::make<engine::core::Engine>(engine::core::RootClass::of<GameContainer>("GameContainer"), mNativeStage,
        nullptr, nullptr, "auto", "baselineConstrained");
    _engine->setEnableErrorChecking(false);
    _engine->start();
    mNativeStage->addEventListener("resize", Listener(this, &EntranceMain::stage_resizeHandler), false, 2147483647, true);
    mNativeStage->addEventListener("deactivate", Listener(this, &EntranceMain::stage_deactivateHandler), false, 0, true);
    // A reference, so the writes below change the engine's own rectangle; the resize handler works
    // on a copy and hands it back through setViewPort.
    auto& viewPort = _engine->viewPort();
    Constants_Welcome::StageWidth = mNativeStage->stageWidth();
    viewPort.width = mNativeStage->stageWidth();
    Constants_Welcome::StageHeight = mNativeStage->stageHeight();
    viewPort.height = mNativeStage->stageHeight();
    Constants_Welcome::refreshRatioScreen();
    Constants_Welcome::DeviceDPI = toolkit::system::DeviceCapabilities::dpi();
    // At 326 dpi RatioDPI is 1; at 163 dpi it is 2, and RatioDPIPC is 72 / 163, about 0.44.
    Constants_Welcome::RatioDPI = 326.0 / Constants_Welcome::DeviceDPI;
    Constants_Welcome::RatioDPIPC = 72.0 / Constants_Welcome::DeviceDPI;
}

void EntranceMain::stage_resizeHandler()
{
    try {
        // A resize can come while the engine has no stage; the ratios and the view port are still
        // updated then.
        if (auto stage = _engine->stage()) {
            stage->setStageWidth(mNativeStage->stageWidth());
            stage->setStageHeight(mNativeStage->stageHeight());
        }
        auto viewPort = _engine->viewPort();
        Constants_Welcome::StageWidth = mNativeStage->stageWidth();
        viewPort.width = mNativeStage->stageWidth();
        Constants_Welcome::StageHeight = mNativeStage->stageHeight();
        viewPort.height = mNativeStage->stageHeight();
        Constants_Welcome::refreshRatioScreen();
        _engine->setViewPort(viewPort);
    } catch (const std::exception& error) {
        runtime::trace(std::string("resize: ") + error.what());
    }
}

void EntranceMain::stage_deactivateHandler()
{
    _engine->stop();
    runtime::desktop::NativeApplication::nativeApplication()->setSystemIdleMode("normal");
    // The activate listener is there only between a stop and the next restart, which takes it off
    // again.
    mNativeStage->addEventListener("activate", Listener(this, &EntranceMain::stage_activateHandler), false, 0, true);
}

void EntranceMain::stage_activateHandler()
{
    mNativeStage->removeEventListener("activate", Listener(this, &EntranceMain::stage_activateHandler));
    runtime::desktop::NativeApplication::nativeApplication()->setSystemIdleMode("keepAwake");
    _engine->start();
}
