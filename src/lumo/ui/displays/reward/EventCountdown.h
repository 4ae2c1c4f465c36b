#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::reward {

// The time left of an event, as the event screens count it: each step takes off the whole
// seconds the platform clock moved since the step before and drops the fraction, and the
// owner writes what is left back into the event so a view rebuilt from it goes on from there.
class EventCountdown {
public:
    static constexpr const char* EXPIRED = "已到期";
    static constexpr const char* START = "00:00:00";

    // From a time left in milliseconds; false when nothing is left (or no number is given).
    bool start(double remainMs);
    // One step; the seconds left after it.
    double step();
    double totalTime() const { return _totalTime; }
    bool expired() const { return !(_totalTime > 0); }
    // Days, hours, minutes and seconds left, or the expiry text.
    std::string text() const;

    // One step of an event's view: the time left written back into `data` and shown on `label`
    // (when it is drawn); false once nothing is left.
    bool tick(const runtime::Value& data, engine::text::TextField* label);

    // Writes the time left (milliseconds) into an event record or a plain row.
    static void writeBack(const runtime::Value& data, double remainMs);

private:
    double _totalTime = std::numeric_limits<double>::quiet_NaN();
    int32_t _startTime = 0;
};

}
