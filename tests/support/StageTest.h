#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/events/TouchProcessor.h"
#include "support/HeadlessEngine.h"
#include "support/ManualLoop.h"

namespace testing_support {

// A quiet headless 640 x 960 engine, started under the manual clock: the fixture of tests that
// put display objects on a real stage without the game's shell. Touches come a frame apart.
class StageTest : public ManualLoopTest {
protected:
    void SetUp() override
    {
        ManualLoopTest::SetUp();
        host.start(640, 960, true);
        ASSERT_TRUE(host.engine->context()) << host.engine->fatalError();
        host.engine->start();
    }
    void TearDown() override
    {
        if (host.engine)
            host.engine->dispose();
    }
    // One touch step in stage pixels, processed by the frame it runs.
    void touch(const char* phase, double x, double y, int32_t id = 0)
    {
        host.engine->touchProcessor()->enqueue(id, phase, x, y);
        loop().runFrames(1);
    }

    HeadlessEngine host;
};

}
