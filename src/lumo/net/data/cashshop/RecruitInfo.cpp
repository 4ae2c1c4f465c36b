#include "lumo/net/data/cashshop/RecruitInfo.h"

namespace lumo::net::data::cashshop {

LUMO_RECORD_TABLE(RecruitInfo, ProtoObj, cooldown_sec, free_count, free_limit, yuanbao, first_cash)

}
