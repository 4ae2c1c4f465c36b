#include "runtime/Log.h"

#include <cstdio>
#include <string>

namespace runtime {

namespace {
std::function<void(std::string_view)>& sink()
{
    static std::function<void(std::string_view)> s;
    return s;
}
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
