#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::fight {

// One fighter.
class FightMember : public ProtoObj {
public:
    int32_t face = 0;
    std::optional<std::string> name;
    int32_t hp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mp = 0;
    ValueList passiveSkills = newValueList();
    double curhp = NaN;
    double curmp = NaN;

    LUMO_RECORD(FightMember, "lumo.net.data.fight")
};

}
