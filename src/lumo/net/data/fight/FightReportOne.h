/*
 * Holds one action as plain data: who acts, with which skill, against which team, and a list of
 * FightReportDamage records.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/fight/FightReportDamage.h"

namespace lumo::net::data::fight {

// One action of a bout.
class FightReportOne : public ProtoObj {
public:
    int32_t fromTeam = 0;
    int32_t fromPos = 0;
    int32_t skill = 0;
    int32_t toTeam = 0;
    RecordList<FightReportDamage> toList;

    LUMO_RECORD(FightReportOne, "lumo.net.data.fight")
};

}
