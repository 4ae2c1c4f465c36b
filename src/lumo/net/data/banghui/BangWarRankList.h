#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangWarInfo.h"
#include "lumo/net/data/banghui/BangWarSimpleInfo.h"

namespace lumo::net::data::banghui {

// The stage-challenge ranking.
class BangWarRankList : public ProtoObj {
public:
    RecordList<BangWarSimpleInfo> top;
    Ref<BangWarInfo> mybang = makeRecord<BangWarInfo>();
    int32_t myrank = 0;
    int32_t myround = 0;

    LUMO_RECORD(BangWarRankList, "lumo.net.data.banghui")
};

}
