#include "lumo/welcome/StorageLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDir.h"

using lumo::welcome::StorageLock;

// One client a storage folder: a second is told it is in use, from this process or another,
// until the first lets go (or ends).
TEST(StorageLock, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    testing_support::TempDir dir;
    std::string error;
    auto first = StorageLock::acquire(dir.path(), error);
    ASSERT_TRUE(first) << error;

    EXPECT_FALSE(StorageLock::acquire(dir.path(), error));
    EXPECT_NE(error.find("is in use by another running game"), std::string::npos) << error;

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string childError;
        ::_exit(StorageLock::acquire(dir.path(), childError) ? 0 : 7);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);

    first = nullptr;
    EXPECT_TRUE(StorageLock::acquire(dir.path(), error)) << error;

    EXPECT_FALSE(StorageLock::acquire(dir / "missing", error));
    EXPECT_NE(error.find("cannot open the storage folder"), std::string::npos) << error;
}
