#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/InvPrizeItem.h"

namespace lumo::net::data::huodong {

// The invitation tasks and the player's invitation code.
class InvPrizeQueryRes : public ProtoObj {
public:
    RecordList<InvPrizeItem> nodes;
    std::optional<std::string> invid;

    LUMO_RECORD(InvPrizeQueryRes, "lumo.net.data.huodong")
};

}
