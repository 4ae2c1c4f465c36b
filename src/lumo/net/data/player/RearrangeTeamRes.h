#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The line-up's role ids in slot order.
class RearrangeTeamRes : public ProtoObj {
public:
    ValueList role_list = newValueList();

    LUMO_RECORD(RearrangeTeamRes, "lumo.net.data.player")
};

}
