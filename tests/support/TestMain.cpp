#include <gtest/gtest.h>

#include <cstdlib>

#include "FixtureServer.h"
#include "TempDir.h"
#include "runtime/MainLoop.h"
#include "runtime/Singletons.h"
#include "runtime/net/URLLoader.h"

namespace {

// The cases of a suite share one process: before each one, every singleton, registry and
// process-wide setting goes back to its first state (before the fixture is made).
class ResetBeforeEachCase : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { runtime::resetSingletons(); }
};

}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The user's own configuration (the secure store's key) and desktop services stay out
    // of reach: each test process has a configuration folder of its own.
    testing_support::TempDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachCase);
    // Manual time never moves while a transfer is on its way, unless a test server holds it
    // back on purpose: a reply comes at the game time its request left, on any machine.
    runtime::MainLoop::instance().setManualGate(
        [] { return runtime::net::URLLoader::transfersInFlight() <= fixture::FixtureServer::heldRequests(); });
    return RUN_ALL_TESTS();
}
