#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::fight {

// One line of the defeat list.
class FightReportMember : public ProtoObj {
public:
    int32_t role = 0;
    int32_t rounds = 0;

    LUMO_RECORD(FightReportMember, "lumo.net.data.fight")
};

}
