/*
 * Describes one action, which names its target team once, while each entry of toList carries its
 * own position, damage and effect.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportDamage.h"

namespace lumo::ui::displays::family::familyFight {

// One action of a guild battle round.
class FFFightReportOne : public net::data::ProtoObj {
public:
    int32_t fromTeam = 0;
    int32_t fromPos = 0;
    int32_t skill = 0;
    int32_t toTeam = 0;
    net::data::RecordList<FFFightReportDamage> toList;

    LUMO_RECORD(FFFightReportOne, "lumo.ui.displays.family.familyFight")
};

}
