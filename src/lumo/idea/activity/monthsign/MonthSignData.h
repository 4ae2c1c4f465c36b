#pragma once

#include <optional>
#include <string>

#include "lumo/net/data/ProtoObj.h"

namespace lumo::idea::activity::monthsign {

// The month's sign-in state as the server keeps it.
class MonthSignData : public net::data::ProtoObj {
public:
    int32_t month = 0;
    // JSON text: day of the month (decimal) to 1 signed, 0 not.
    std::optional<std::string> info;
    int32_t num = 0;
    // JSON text: a pack's day count (decimal) to a true value once received.
    std::optional<std::string> reward;
    int32_t pday = 0;
    int32_t pdaynum = 0;
    int32_t today = 0;
    int32_t days = 0;

    LUMO_RECORD(MonthSignData, "lumo.idea.activity.monthsign")
};

}
