/*
 * Carries the tiers as a list of ConsumeHuodongItem records, next to two integers that apply to
 * the whole list.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/ConsumeHuodongItem.h"

namespace lumo::net::data::huodong {

// The spending rebate tiers.
class ConsumeHuodongQueryRes : public ProtoObj {
public:
    RecordList<ConsumeHuodongItem> nodes;
    int32_t remain = 0;
    int32_t consume = 0;

    LUMO_RECORD(ConsumeHuodongQueryRes, "lumo.net.data.huodong")
};

}
