#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "support/ManualLoop.h"

namespace render_test {

// An engine on a headless native stage, its context created and its root a Sprite.
class RenderTest : public testing_support::ManualLoopTest {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override;
    void TearDown() override;

    engine::display::Sprite& root() { return static_cast<engine::display::Sprite&>(*engine->root()); }
    engine::core::RenderSupport& support() { return *engine->support(); }
    runtime::gpu::GpuContext& context() { return *engine->context(); }

    // Draws the stage as the engine does, without presenting; returns the drawTriangles calls.
    int drawStage();
    // Renders a frame and reads the back buffer back.
    runtime::Ref<runtime::display::BitmapData> renderAndRead();
    // Compares with tests/engine/golden/<name>.png within a per-channel tolerance; with
    // LUMO_UPDATE_GOLDEN set, writes the picture instead.
    void expectMatchesGolden(const runtime::display::BitmapData& picture, const std::string& name, int tolerance = 4);

    runtime::Ref<runtime::display::Stage> nativeStage;
    runtime::Ref<engine::core::Engine> engine;
};

// Unmultiplied ARGB of a pixel.
uint32_t pixelAt(const runtime::display::BitmapData& bitmap, int x, int y);

}
