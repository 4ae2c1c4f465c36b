#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/MainLoop.h"

namespace testing_support {

// Puts the loop on the manual clock for the test. The cases of a suite share a process; the
// test main resets every singleton (runtime/Singletons.h) before each case.
class ManualLoopTest : public ::testing::Test {
protected:
    void SetUp() override { runtime::MainLoop::instance().setManualClock(true); }
    runtime::MainLoop& loop() { return runtime::MainLoop::instance(); }
};

// Moves the manual clock `stepMs` at a time until `done`, which is asked only when no
// transfer is on its way (the loop's gate, set by the test main): the game time a wait ends
// at, and what it sees then, do not depend on the machine's speed. The wall-clock limit only
// ends a wait that would never finish.
bool advanceUntil(const std::function<bool()>& done, double stepMs, double realMs);

// The loop's gate of every test (set by the test main): manual time never moves while a
// transfer is on its way, unless a test server holds it back on purpose, so a reply comes at
// the game time its request left, on any machine. A transfer that outlasts even a loaded
// machine (TRANSFER_LIMIT_MS) fails the test that waited for it, rather than letting game
// time move by the wall clock unnoticed.
constexpr double TRANSFER_LIMIT_MS = 60000;
void holdTimeForTransfers();

// The source folder, for fixtures committed with the tests.
std::string sourcePath(const std::string& relative);
// The resource pack the build wrote, for tests that read it.
std::string respackPath(const std::string& relative);

}
