/*
 * Gives each test its own directories, a manually driven clock and a record of trace output. The
 * services are reset both before and after a test, so static state neither leaks in from an
 * earlier test nor out to the next one.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "lumo/common/CommonReset.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/File.h"
#include "support/TempDir.h"

namespace common_test {

// A temporary application and storage directory, the manual clock and a captured trace.
class CommonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lumo::common::resetCommonServices();
        runtime::MainLoop::instance().setManualClock(true);
        runtime::filesystem::File::setApplicationDirectoryPath(dir / "app");
        runtime::filesystem::File::setApplicationStorageDirectoryPath(dir / "storage");
        runtime::setTraceSink([this](std::string_view line) { traced += std::string(line) + "\n"; });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is removed first; trace lines written during the
        // reset would otherwise still reach it.
        runtime::setTraceSink(nullptr);
        lumo::common::resetCommonServices();
    }

    // Writes a file below the application ("app/") or storage ("storage/") directory.
    void put(const std::string& relative, const std::string& content) { testing_support::TempDir::write(dir / relative, content); }
    std::string storagePath(const std::string& relative) { return dir / ("storage/" + relative); }

    runtime::MainLoop& loop() { return runtime::MainLoop::instance(); }

    testing_support::TempDir dir;
    std::string traced;
};

}
