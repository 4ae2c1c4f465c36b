#include "lumo/net/data/cashshop/RecruitHuodong.h"

namespace lumo::net::data::cashshop {

LUMO_RECORD_TABLE(RecruitHuodong, ProtoObj, items, pos)

}
