#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SpiritData.h"

namespace lumo::net::data::player {

// One line-up slot with everything worn in it.
class TeamMember : public ProtoObj {
public:
    int32_t teamMember = 0; // The slot number that team requests send back.
    Ref<RoleData> role = makeRecord<RoleData>();
    RecordList<SkillData> skills;
    RecordList<EquipData> equips;
    RecordList<SpiritData> spirits;
    int32_t total_shenjia = 0;
    ValueList combines = newValueList(); // Ids of the member's active combinations.

    LUMO_RECORD(TeamMember, "lumo.net.data.player")
};

}
