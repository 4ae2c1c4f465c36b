#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/lt/LTHuodongItem.h"

namespace lumo::net::data::huodong::lt {

// One prize row; `prizeType` "exchange" trades `cost` for `prize`.
class LTHuodongPrizes : public ProtoObj {
public:
    int32_t index = 0;
    std::optional<std::string> prizeType;
    int32_t state = 0; // 2 once taken.
    int32_t canGainNum = 0;
    RecordList<LTHuodongItem> prize;
    RecordList<LTHuodongItem> cost;
    std::optional<std::string> desc;

    LUMO_RECORD(LTHuodongPrizes, "lumo.net.data.huodong.lt")
};

}
