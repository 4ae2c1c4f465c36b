#pragma once

#include <cstdint>
#include <string>

namespace lumo::ui::displays::qiyu {

// Whole seconds as days, hours and minutes; the seconds are shown only when no whole minute
// is left within the hour, and then always (3600 is "1小时0秒").
std::string timeSwitch(int32_t seconds);

// The time line of a cell by the seconds its record has left: above 0 running, 0 over, below
// 0 over with that many seconds left to claim.
struct TimeLine {
    const char* running;   // followed by the time left, from a minute on
    const char* lastMinute;
    const char* over;
    const char* claimBefore; // followed by the claim time left and `claimAfter`
    const char* claimAfter;
};
std::string timeLineText(const TimeLine& line, int32_t remain);

}
