#pragma once

#include <functional>
#include <string_view>

namespace com::toolbox::utils {

// Where the shader assembler's diagnostics go. The game's debug trace is deliberately
// silent, so nothing is installed by default and the assembler then skips building the
// texts at all; tests install a sink to read them.
class ShaderTrace {
public:
    using Sink = std::function<void(std::string_view message, int level)>;

    static void setSink(Sink sink);
    static bool enabled();
    static void qeTrace(std::string_view message, int level = 1);
};

}
