#pragma once

#include <cstdint>

#include "runtime/Listener.h"

// One registration of the tick scheduler. The callback identifies it, as a listener does.
class TimerData {
public:
    runtime::Listener fun;
    // Serial number at creation; the walk follows the list order, not this.
    int32_t index = 0;
    int32_t delay = 0;
    int32_t delayCount = 0;
};
