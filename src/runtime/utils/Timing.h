#pragma once

#include <cstdint>
#include <functional>

namespace runtime::utils {

// Milliseconds since the loop started, as an integer.
int32_t getTimer();

// One-shot and repeating callbacks on the main loop. Arguments are captured by the caller's
// lambda. Ids start at 1; clearing an unknown or finished id does nothing.
uint32_t setTimeout(std::function<void()> callback, double delayMs);
void clearTimeout(uint32_t id);
uint32_t setInterval(std::function<void()> callback, double delayMs);
void clearInterval(uint32_t id);

}
