#pragma once

#include "CommonFixture.h"
#include "engine/core/Engine.h"
#include "runtime/display/Stage.h"
#include "support/HeadlessEngine.h"

namespace common_test {

// CommonTest with an engine on a headless native stage, its GPU context current.
class EngineTest : public CommonTest, protected testing_support::HeadlessEngine {
protected:
    int stageWidth = 320;
    int stageHeight = 240;

    void SetUp() override;
    void TearDown() override;
    // Draws the engine's stage into the back buffer.
    void drawStage();
};

}
