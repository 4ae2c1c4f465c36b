#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumo::common {

// The game's debug trace. It writes nothing in this build; a sink exists only so that tests
// can read the lines the game would write.
class Debug {
public:
    static constexpr int LOW_LEVEL = 0;
    static constexpr int NORMAL_LEVEL = 1;
    static constexpr int MIDDLE_LEVEL = 2;
    static constexpr int HIGH_LEVEL = 3;
    // What one line may hold; longer lines are cut (server data can be megabytes).
    static constexpr size_t MAX_LINE_BYTES = 4096;

    static void qeTrace(std::string_view message, int level = NORMAL_LEVEL);

    // Callers that build an expensive line ask first.
    static bool enabled() { return static_cast<bool>(sSink); }
    static void setSink(std::function<void(std::string_view, int)> sink) { sSink = std::move(sink); }

private:
    static inline std::function<void(std::string_view, int)> sSink;
};

}
