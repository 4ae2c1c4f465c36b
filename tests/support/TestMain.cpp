#include <gtest/gtest.h>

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
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachCase);
    return RUN_ALL_TESTS();
}
