// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/canjuan/CanjuanBag.h"
#include "lumo/net/data/canjuan/CanjuanInfo.h"
#include "lumo/net/data/canjuan/CanjuanMergeRes.h"
#include "lumo/net/data/canjuan/CanjuanOwnerList.h"
#include "lumo/net/data/canjuan/CanjuanRobRes.h"
#include "lumo/net/data/canjuan/CanjuanSkill.h"

namespace lumo::net::data::canjuan {

LUMO_RECORD_TABLE(CanjuanBag, ProtoObj, skills)

LUMO_RECORD_TABLE(CanjuanInfo, ProtoObj, id, count)

LUMO_RECORD_TABLE(CanjuanMergeRes, ProtoObj, skill_id)

LUMO_RECORD_TABLE(CanjuanOwnerList, ProtoObj, owner_list)

LUMO_RECORD_TABLE(CanjuanRobRes, ProtoObj, win, canjuan_id)

LUMO_RECORD_TABLE(CanjuanSkill, ProtoObj, skill_id, canjuan, skill_count)

}
