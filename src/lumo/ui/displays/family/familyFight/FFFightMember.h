/*
 * Declares a fighter as a plain record whose defaults hold until data fills it.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::ui::displays::family::familyFight {

// One fighter of a guild battle.
class FFFightMember : public net::data::ProtoObj {
public:
    int32_t face = 0;
    std::optional<std::string> name;
    int32_t hp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mp = 0;
    // Starts as a list, not null, so readers can ask its size.
    net::data::ValueList passiveSkills = net::data::newValueList();
    // NaN until a value arrives.
    double curhp = net::data::NaN;
    double curmp = net::data::NaN;

    LUMO_RECORD(FFFightMember, "lumo.ui.displays.family.familyFight")
};

}
