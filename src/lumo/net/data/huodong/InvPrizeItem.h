/*
 * Describes one task by its number and level, two progress marks kept as integers, and a list of
 * prize items.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::huodong {

// One invitation task with its prizes.
class InvPrizeItem : public ProtoObj {
public:
    int32_t tasknum = 0;
    int32_t tasklevel = 0;
    int32_t complete = 0;
    int32_t fetched = 0;
    RecordList<player::SimpleItemData> prizes;

    LUMO_RECORD(InvPrizeItem, "lumo.net.data.huodong")
};

}
