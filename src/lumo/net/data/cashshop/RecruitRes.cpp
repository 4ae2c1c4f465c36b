#include "lumo/net/data/cashshop/RecruitRes.h"

namespace lumo::net::data::cashshop {

LUMO_RECORD_TABLE(RecruitRes, ProtoObj, item_id, is_soul, item_count, role, bonus)

}
