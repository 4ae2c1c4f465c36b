#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/cashshop/RecruitInfo.h"

namespace lumo::net::data::cashshop {

// The state of recruit types 1, 2 and 3.
class RecruitInfoRes : public ProtoObj {
public:
    Ref<RecruitInfo> t1 = make<RecruitInfo>();
    Ref<RecruitInfo> t2 = make<RecruitInfo>();
    Ref<RecruitInfo> t3 = make<RecruitInfo>();

    LUMO_RECORD(RecruitInfoRes, "lumo.net.data.cashshop")
};

}
