#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/fight/FightReportMember.h"

namespace lumo::net::data::fight {

// The outcome; `winner` 1 is the player's side.
class FightResult : public ProtoObj {
public:
    int32_t winner = 0;
    int32_t round = 0;
    RecordList<FightReportMember> members;

    LUMO_RECORD(FightResult, "lumo.net.data.fight")
};

}
