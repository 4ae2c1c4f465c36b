#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

// The player's own guild; `banghui_id` below 1 means none.
class BanghuiOpenInfo : public ProtoObj {
public:
    int32_t banghui_id = 0;
    int32_t level = 0;
    int32_t exp = 0;
    std::optional<std::string> name;
    int32_t memberCount = 0;
    std::optional<std::string> notice;
    int32_t myrank = 0;
    RecordList<BangEvent> events;

    LUMO_RECORD(BanghuiOpenInfo, "lumo.net.data.banghui")
};

}
