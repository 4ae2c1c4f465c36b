#pragma once

#include <functional>
#include <string_view>

namespace runtime {

// The platform's debug output (stderr unless a sink is installed, e.g. by tests).
void trace(std::string_view line);
void setTraceSink(std::function<void(std::string_view)> sink);

}
