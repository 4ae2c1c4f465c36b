#include "runtime/Log.h"

#include <cstdio>
#include <string>

#include "runtime/Singletons.h"

namespace runtime {

namespace {
std::function<void(std::string_view)>& sink()
{
    static std::function<void(std::string_view)> s;
    return s;
}

// A test's sink often captures the test; the next case must not write into it.
[[maybe_unused]] const bool resetRegistered = (registerSingletonReset([] { sink() = nullptr; }), true);
}

void trace(std::string_view line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void setTraceSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}
