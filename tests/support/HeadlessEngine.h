#pragma once

#include "engine/core/Engine.h"
#include "engine/display/Sprite.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/Stage.h"

namespace testing_support {

// The one way tests, benchmarks and fuzz targets start an engine: a root on a headless native
// stage under the manual clock, its GPU context created and the engine current. The context
// is null when none could be made (see Engine::fatalError()). Header-only: benchmarks and fuzz
// targets are built without the tests, and the runtime's tests need not link the engine.
struct HeadlessEngine {
    runtime::Ref<runtime::display::Stage> nativeStage;
    runtime::Ref<engine::core::Engine> engine;

    HeadlessEngine() = default;
    // `quiet` drops the platform's debug output (benchmarks, fuzzing).
    HeadlessEngine(int width, int height, bool quiet = false) { start(width, height, quiet); }

    // A Sprite root; the engine is not started, so nothing moves until the caller starts it.
    void start(int width, int height, bool quiet = false)
    {
        if (quiet)
            runtime::setTraceSink([](std::string_view) {});
        runtime::MainLoop::instance().setManualClock(true);
        nativeStage = runtime::display::Stage::create(width, height);
        engine = runtime::make<engine::core::Engine>(
            engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), nativeStage);
        waitForContext(*engine);
    }

    // The game's document class as the root, the engine started before its context arrives as
    // the executable starts it, so the root's first frames pass as they do in the game. False
    // when no root was made.
    bool launch(int width, int height, engine::core::RootClass root)
    {
        auto& loop = runtime::MainLoop::instance();
        loop.setManualClock(true);
        nativeStage = runtime::display::Stage::create(width, height);
        engine = runtime::make<engine::core::Engine>(std::move(root), nativeStage);
        engine->start();
        for (int i = 0; i < 100 && !engine->root(); ++i)
            loop.advance(1);
        return static_cast<bool>(engine->root());
    }

    // Moves the manual clock until `target` has its context (or gives up), then makes it current.
    static bool waitForContext(engine::core::Engine& target)
    {
        auto& loop = runtime::MainLoop::instance();
        for (int i = 0; i < 100 && !target.context(); ++i)
            loop.advance(1);
        target.makeCurrent();
        return static_cast<bool>(target.context());
    }
};

}
