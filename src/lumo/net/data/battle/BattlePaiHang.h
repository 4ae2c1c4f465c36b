#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/battle/BattleRecord.h"

namespace lumo::net::data::battle {

// One trial ranking list.
class BattlePaiHang : public ProtoObj {
public:
    int32_t players = 0;
    int32_t oldPaihang = 0;
    int32_t newPaihang = 0;
    RecordList<BattleRecord> paihang;

    LUMO_RECORD(BattlePaiHang, "lumo.net.data.battle")
};

}
