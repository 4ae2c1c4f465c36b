#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/cashshop/RecruitInfo.h"

namespace lumo::net::data::cashshop {

// The state of recruit types 1, 2 and 3.
class RecruitInfoRes : public ProtoObj {
public:
    Ref<RecruitInfo> t1 = makeRecord<RecruitInfo>();
    Ref<RecruitInfo> t2 = makeRecord<RecruitInfo>();
    Ref<RecruitInfo> t3 = makeRecord<RecruitInfo>();

    LUMO_RECORD(RecruitInfoRes, "lumo.net.data.cashshop")
};

}
