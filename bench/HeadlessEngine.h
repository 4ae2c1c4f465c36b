#pragma once

#include "engine/core/Engine.h"
#include "engine/display/Sprite.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/display/Stage.h"

// A quiet engine on a headless native stage under the manual clock, its GPU context created
// and the engine current; the context is null when none could be made (see fatalError()).
struct HeadlessEngine {
    runtime::Ref<runtime::display::Stage> nativeStage;
    runtime::Ref<engine::core::Engine> engine;

    HeadlessEngine(int width, int height)
    {
        runtime::setTraceSink([](std::string_view) {});
        auto& loop = runtime::MainLoop::instance();
        loop.setManualClock(true);
        nativeStage = runtime::display::Stage::create(width, height);
        engine = runtime::make<engine::core::Engine>(
            engine::core::RootClass::of<engine::display::Sprite>("engine.display::Sprite"), nativeStage);
        for (int i = 0; i < 100 && !engine->context(); ++i)
            loop.advance(1);
        engine->makeCurrent();
    }
};
