#include <gtest/gtest.h>

#include <cstdlib>

#include "TempDir.h"
#include "ManualLoop.h"
#include "runtime/Singletons.h"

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
    testing_support::holdTimeForTransfers();
    return RUN_ALL_TESTS();
}
