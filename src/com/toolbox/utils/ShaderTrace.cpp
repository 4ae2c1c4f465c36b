/*
 * Keeps one process-wide sink in a function-local static, built on first use, and forwards
 * messages only while it is set.
 */
#include "com/toolbox/utils/ShaderTrace.h"

namespace com::toolbox::utils {

namespace {
ShaderTrace::Sink& sink()
{
    static ShaderTrace::Sink s;
    return s;
}
}

void ShaderTrace::setSink(Sink s) { sink() = std::move(s); }

bool ShaderTrace::enabled() { return static_cast<bool>(sink()); }

void ShaderTrace::qeTrace(std::string_view message, int level)
{
    if (sink())
        sink()(message, level);
}

}
