#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangWarMember.h"

namespace lumo::net::data::banghui {

// The signed-up members in challenge order.
class BangWarMemberList : public ProtoObj {
public:
    RecordList<BangWarMember> members;

    LUMO_RECORD(BangWarMemberList, "lumo.net.data.banghui")
};

}
