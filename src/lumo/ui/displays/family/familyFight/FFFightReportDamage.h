#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::ui::displays::family::familyFight {

// One hit of a guild battle action.
class FFFightReportDamage : public net::data::ProtoObj {
public:
    int32_t pos = 0;
    int32_t damage = 0;
    int32_t effect = 0;

    LUMO_RECORD(FFFightReportDamage, "lumo.ui.displays.family.familyFight")
};

}
