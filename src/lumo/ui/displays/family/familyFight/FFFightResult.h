/*
 * Holds how a battle ended: the winner and round as numbers, plus a list with one entry per
 * reported member.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportMember.h"

namespace lumo::ui::displays::family::familyFight {

// The outcome of a guild battle.
class FFFightResult : public net::data::ProtoObj {
public:
    int32_t winner = 0;
    int32_t round = 0;
    net::data::RecordList<FFFightReportMember> members;

    LUMO_RECORD(FFFightResult, "lumo.ui.displays.family.familyFight")
};

}
