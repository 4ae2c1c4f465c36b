/*
 * Carries the outcome of a dig as plain numbers.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The result of one dig.
class FudiGainResult : public ProtoObj {
public:
    int32_t now = 0;
    // NaN marks it as not set; NaN never equals itself, so test with isnan, not `==`.
    double left = NaN;
    int32_t type = 0;
    int32_t itemId = 0;
    int32_t select = 0;
    int32_t gained = 0;
    int32_t position = 0;

    LUMO_RECORD(FudiGainResult, "lumo.net.data.huodong")
};

}
