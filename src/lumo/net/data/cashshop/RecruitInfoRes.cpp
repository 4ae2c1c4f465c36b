#include "lumo/net/data/cashshop/RecruitInfoRes.h"

namespace lumo::net::data::cashshop {

LUMO_RECORD_TABLE(RecruitInfoRes, ProtoObj, t1, t2, t3)

}
