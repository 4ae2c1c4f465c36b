/*
 * Declares a record with no fields, whose table names only ProtoObj.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::idea::fb::protocol {

class FBTimesRes : public net::data::ProtoObj {
public:
    LUMO_RECORD(FBTimesRes, "lumo.idea.fb.protocol")
};

}
