#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangMemberSimpleInfo.h"
#include "lumo/net/data/banghui/Banghui.h"

namespace lumo::net::data::banghui {

// Another guild with its members.
class BanghuiDetail : public ProtoObj {
public:
    Ref<Banghui> banghui = makeRecord<Banghui>();
    RecordList<BangMemberSimpleInfo> members;

    LUMO_RECORD(BanghuiDetail, "lumo.net.data.banghui")
};

}
