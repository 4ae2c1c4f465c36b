#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::ui::displays::family::familyFight {

// One member line of a guild battle outcome.
class FFFightReportMember : public net::data::ProtoObj {
public:
    int32_t role = 0;
    int32_t rounds = 0;

    LUMO_RECORD(FFFightReportMember, "lumo.ui.displays.family.familyFight")
};

}
