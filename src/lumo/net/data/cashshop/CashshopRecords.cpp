// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/cashshop/BuyItemRes.h"
#include "lumo/net/data/cashshop/RecruitHuodong.h"
#include "lumo/net/data/cashshop/RecruitInfo.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/net/data/cashshop/RecruitRes.h"

namespace lumo::net::data::cashshop {

LUMO_RECORD_TABLE(BuyItemRes, ProtoObj, sn, count, itemid)

LUMO_RECORD_TABLE(RecruitHuodong, ProtoObj, items, pos)

LUMO_RECORD_TABLE(RecruitInfo, ProtoObj, cooldown_sec, free_count, free_limit, yuanbao, first_cash)

LUMO_RECORD_TABLE(RecruitInfoRes, ProtoObj, t1, t2, t3)

LUMO_RECORD_TABLE(RecruitRes, ProtoObj, item_id, is_soul, item_count, role, bonus)

}
