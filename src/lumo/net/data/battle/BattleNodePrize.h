#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/battle/BattlePrizeItem.h"

namespace lumo::net::data::battle {

// The prize of a node, given only when `nodeStars` exceeds `maxStars`.
class BattleNodePrize : public ProtoObj {
public:
    int32_t gate = 0;
    int32_t yinbi = 0;
    int32_t yuanbao = 0;
    RecordList<BattlePrizeItem> items;
    int32_t nodeStars = 0;
    int32_t maxStars = 0;

    LUMO_RECORD(BattleNodePrize, "lumo.net.data.battle")
};

}
