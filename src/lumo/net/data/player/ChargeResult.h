#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The result of a payment order; `suc` is 1 on success.
class ChargeResult : public ProtoObj {
public:
    int32_t suc = 0;
    int32_t gain = 0;
    int32_t remain = 0;
    std::optional<std::string> order_id;

    LUMO_RECORD(ChargeResult, "lumo.net.data.player")
};

}
