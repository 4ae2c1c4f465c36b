#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"

namespace lumo::net::data::canjuan {

// The player's skill fragments, one entry per skill.
class CanjuanBag : public ProtoObj {
public:
    RecordList<CanjuanSkill> skills;

    LUMO_RECORD(CanjuanBag, "lumo.net.data.canjuan")
};

}
