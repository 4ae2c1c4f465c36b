#pragma once

#include <gtest/gtest.h>

#include "runtime/MainLoop.h"

namespace testing_support {

// Puts the loop on the manual clock for the test. The cases of a suite share a process; the
// test main resets every singleton (runtime/Singletons.h) before each case.
class ManualLoopTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::MainLoop::instance().setManualClock(true); }
    runtime::MainLoop& loop() { return runtime::MainLoop::instance(); }
};

// The source folder, for fixtures committed with the tests.
std::string sourcePath(const std::string& relative);
// The resource pack the build wrote, for tests that read it.
std::string respackPath(const std::string& relative);

}
