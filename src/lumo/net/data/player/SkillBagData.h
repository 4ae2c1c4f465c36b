#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillData.h"

namespace lumo::net::data::player {

// The skill bag: skills, engraving items and engraving fragments.
class SkillBagData : public ProtoObj {
public:
    RecordList<SkillData> skills;
    RecordList<ItemData> tuobens;
    RecordList<SimpleItemData> suiPians;

    LUMO_RECORD(SkillBagData, "lumo.net.data.player")
};

}
