/*
 * Describes one tier by its amount, a fetched mark kept as an integer, and its list of prizes.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::huodong {

// One spending rebate tier.
class ConsumeHuodongItem : public ProtoObj {
public:
    int32_t amount = 0;
    int32_t fetched = 0;
    RecordList<player::SimpleItemData> prizes;

    LUMO_RECORD(ConsumeHuodongItem, "lumo.net.data.huodong")
};

}
