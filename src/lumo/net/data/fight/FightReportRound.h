#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/fight/FightReportOne.h"
#include "lumo/net/data/fight/FightTeam.h"

namespace lumo::net::data::fight {

// One bout, with its own two line-ups and its actions in playing order.
class FightReportRound : public ProtoObj {
public:
    bool isSpecial = false; // No damage is shown and no HP changes for this bout.
    Ref<FightTeam> team1 = makeRecord<FightTeam>();
    Ref<FightTeam> team2 = makeRecord<FightTeam>();
    RecordList<FightReportOne> fight;

    LUMO_RECORD(FightReportRound, "lumo.net.data.fight")
};

}
