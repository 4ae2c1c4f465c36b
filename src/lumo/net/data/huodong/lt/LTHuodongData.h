#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"

namespace lumo::net::data::huodong::lt {

// One limited-time event with its prize rows.
class LTHuodongData : public ProtoObj {
public:
    int32_t id = 0;
    std::optional<std::string> title;
    std::optional<std::string> desc;
    int32_t priority = 0;
    double remainTime = NaN; // Milliseconds until the event ends.
    RecordList<LTHuodongPrizes> prizes;
    int32_t prizeNum = 0;
    Value msg;

    LUMO_RECORD(LTHuodongData, "lumo.net.data.huodong.lt")
};

}
