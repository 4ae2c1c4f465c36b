/*
 * Repeats the three fields of CanBaiQueryResult and adds the reward.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/CanBaiItem.h"

namespace lumo::net::data::huodong {

// The result of a ship care.
class CanBaiSignResult : public ProtoObj {
public:
    int32_t id = 0;
    int32_t days = 0;
    bool can = false;
    // Starts as a record with item id 0, meaning no reward.
    Ref<CanBaiItem> item = makeRecord<CanBaiItem>();
    int32_t again = 0;

    LUMO_RECORD(CanBaiSignResult, "lumo.net.data.huodong")
};

}
