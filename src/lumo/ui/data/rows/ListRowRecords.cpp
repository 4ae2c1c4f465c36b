// The field tables of the list rows, in one file: a file per row would cost a compiler start
// for a few fields of table code.
#include "lumo/ui/data/rows/CrewRow.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/rows/SkillRow.h"

namespace lumo::ui::data::rows {

LUMO_RECORD_TABLE(CrewRow, net::data::ProtoObj, role_id, name, poolid, quality, atlas, isSoul, exp, level, price, content,
    cengci, inTeam, selected, enableXuYuan, soul_id, count, role, has, leftCount)

LUMO_RECORD_TABLE(SkillRow, net::data::ProtoObj, skill_id, name, level, price, content, apt, skillType, skillTypeName,
    attr, poolid, uid, teamMember, memberPos, teamMemberName)

LUMO_RECORD_TABLE(EquipRow, net::data::ProtoObj, name, level, price, apt, attr, attrType, poolid, uid, teamMember,
    memberPos, jingLianLevel, teamMemberName, content, equip_id, stones, currJingLianValue, recasts, index,
    itemSelected)

}
