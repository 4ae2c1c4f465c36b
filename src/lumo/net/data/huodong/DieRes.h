/*
 * Carries the fields of Die again, plus the position before the roll and an optional message.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The result of a roll.
class DieRes : public ProtoObj {
public:
    int32_t free = 0;
    int32_t pos = 0;
    std::optional<std::string> msg;
    int32_t oldPos = 0;
    ValueList choices = newValueList();

    LUMO_RECORD(DieRes, "lumo.net.data.huodong")
};

}
