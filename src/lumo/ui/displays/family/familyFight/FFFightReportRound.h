#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportOne.h"
#include "lumo/ui/displays/family/familyFight/FFFightTeam.h"

namespace lumo::ui::displays::family::familyFight {

// One round of a guild battle.
class FFFightReportRound : public net::data::ProtoObj {
public:
    bool isSpecial = false;
    runtime::Ref<FFFightTeam> team1 = runtime::make<FFFightTeam>();
    runtime::Ref<FFFightTeam> team2 = runtime::make<FFFightTeam>();
    net::data::RecordList<FFFightReportOne> fight;
    bool showBuff = false;
    int32_t gate = 0;
    net::data::ValueList attrs = net::data::newValueList(); // The guild team's bonuses: hp, attack, defence, mana.

    LUMO_RECORD(FFFightReportRound, "lumo.ui.displays.family.familyFight")
};

}
