#pragma once

#include "lumo/net/data/player/ItemData.h"

namespace lumo::net::data::player {

// An owned skill.
class SkillData : public ItemData {
public:
    int32_t level = 0;
    ValueList tuoBen = newValueList(); // The engravings set into the skill, each kept as decoded ({pos, id}).

    LUMO_RECORD(SkillData, "lumo.net.data.player")
};

}
