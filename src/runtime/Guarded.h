#pragma once

#include <string_view>
#include <utility>

namespace runtime {

namespace detail {
void reportUncaught(std::string_view phase, std::string_view message);
}

// Runs `fn` so that an error it throws ends only that call: the error is reported as
// "Uncaught error in <phase>: <message>" (once per distinct phase and message, so a listener
// failing every frame is one line, not sixty a second) and the caller goes on. Returns false
// when `fn` threw.
//
//   guarded([&] { stage->broadcastEvent(enterFrame); }, "enterFrame");
template <class F>
bool guarded(F&& fn, std::string_view phase = "loop")
{
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        detail::reportUncaught(phase, e.what());
    } catch (...) {
        detail::reportUncaught(phase, "unknown error");
    }
    return false;
}

}
