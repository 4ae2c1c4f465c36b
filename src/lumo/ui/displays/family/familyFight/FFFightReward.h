#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::ui::displays::family::familyFight {

// The reward of a guild battle.
class FFFightReward : public net::data::ProtoObj {
public:
    int32_t weiwang = 0;
    int32_t exp = 0;
    int32_t meso = 0;

    LUMO_RECORD(FFFightReward, "lumo.ui.displays.family.familyFight")
};

}
