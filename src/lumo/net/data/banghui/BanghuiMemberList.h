#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BanghuiMember.h"

namespace lumo::net::data::banghui {

// The members or applicants, with the player's own post.
class BanghuiMemberList : public ProtoObj {
public:
    int32_t myrank = 0;
    RecordList<BanghuiMember> members;

    LUMO_RECORD(BanghuiMemberList, "lumo.net.data.banghui")
};

}
