#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utils/StrictMode.h"

namespace testing_support {

// While alive, every resource a loader reports missing (engine::utils::StrictMode) fails the
// running test, naming it. Header-only, so layers below the engine never link it.
class StrictModeScope {
public:
    StrictModeScope()
    {
        engine::utils::StrictMode::setHandler([](std::string_view kind, std::string_view name) {
            ADD_FAILURE() << "strict mode: missing " << kind << " \"" << std::string(name) << "\"";
        });
    }
    ~StrictModeScope() { engine::utils::StrictMode::setHandler(nullptr); }
    StrictModeScope(const StrictModeScope&) = delete;
    StrictModeScope& operator=(const StrictModeScope&) = delete;

    // From now on the names reported are kept here instead of failing the test.
    std::vector<std::string>& collect()
    {
        engine::utils::StrictMode::setHandler([this](std::string_view, std::string_view name) { mCollected.emplace_back(name); });
        return mCollected;
    }

private:
    std::vector<std::string> mCollected;
};

}
