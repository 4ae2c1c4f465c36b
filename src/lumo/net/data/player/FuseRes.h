#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"

namespace lumo::net::data::player {

// The result of a fusion: a role or a skill, by the kind of `targetId`.
class FuseRes : public ProtoObj {
public:
    int32_t targetId = 0;
    int32_t soulCount = 0;
    Ref<RoleData> role = makeRecord<RoleData>();
    Ref<SkillData> skillInfo = makeRecord<SkillData>();

    LUMO_RECORD(FuseRes, "lumo.net.data.player")
};

}
