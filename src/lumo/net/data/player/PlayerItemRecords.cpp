// The field tables of the player package's owned-item records, in one file (the other
// records of the package are in PlayerRecords.cpp): a file per record would cost a compiler
// start for a few fields of table code.
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/EquipSellRes.h"
#include "lumo/net/data/player/EquipSmeltRes.h"
#include "lumo/net/data/player/ExpCardUseRes.h"
#include "lumo/net/data/player/FragmentBagData.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/ItemInfo.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/net/data/player/MergeStoneRes.h"
#include "lumo/net/data/player/ProbData.h"
#include "lumo/net/data/player/RecastData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/net/data/player/SkillBagData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SoulData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/SpiritExchangeRes.h"
#include "lumo/net/data/player/SpiritLearnRes.h"
#include "lumo/net/data/player/SpiritMultiLearnRes.h"
#include "lumo/net/data/player/SpiritPanelData.h"
#include "lumo/net/data/player/SpiritSoulRes.h"
#include "lumo/net/data/player/StoneBagData.h"

namespace lumo::net::data::player {

// The tables follow the alphabetical order of the class names. The second argument is the direct
// base class: EquipData, SkillData and SpiritData name ItemData and list only the fields they add,
// so `uid` or `quantity` stands in the table of ItemData and is not repeated in theirs. The other
// tables name ProtoObj. SpiritLearnRes and SpiritMultiLearnRes list the same four names but are
// separate records, neither the base of the other, so a field added to one does not appear in the
// other. When a class gains or loses a field, change its table along with the header.
LUMO_RECORD_TABLE(EquipBagData, ProtoObj, equips)

LUMO_RECORD_TABLE(EquipData, ItemData, strength, jingLianLevel, currJingLianValue, stones, recasts)

LUMO_RECORD_TABLE(EquipSellRes, ProtoObj, equips, yinbi)

LUMO_RECORD_TABLE(EquipSmeltRes, ProtoObj, equips, items, yinbi)

LUMO_RECORD_TABLE(ExpCardUseRes, ProtoObj, roleId, expAdd, oldLevel, curLevel)

LUMO_RECORD_TABLE(FragmentBagData, ProtoObj, fragments)

LUMO_RECORD_TABLE(ItemBagData, ProtoObj, items)

LUMO_RECORD_TABLE(ItemData, ProtoObj,
    teamMember, memberPos, role, uid, itemid, quantity, shenjia, extra, skillPos)

LUMO_RECORD_TABLE(ItemInfo, ProtoObj, name, desc, icon, items)

LUMO_RECORD_TABLE(LibaoData, ProtoObj, items, itemid)

LUMO_RECORD_TABLE(MergeStoneRes, ProtoObj, from, from_quantity, to, to_quantity)

LUMO_RECORD_TABLE(ProbData, ProtoObj, prob, yinbi)

LUMO_RECORD_TABLE(RecastData, ProtoObj, add, attr, addValue, attrValue, open)

LUMO_RECORD_TABLE(SimpleItemData, ProtoObj, itemid, quantity)

LUMO_RECORD_TABLE(SkillBagData, ProtoObj, skills, tuobens, suiPians)

LUMO_RECORD_TABLE(SkillData, ItemData, level, tuoBen)

LUMO_RECORD_TABLE(SoulData, ProtoObj, id, count)

LUMO_RECORD_TABLE(SpiritData, ItemData, level, exp)

LUMO_RECORD_TABLE(SpiritExchangeRes, ProtoObj, soul, spirit)

LUMO_RECORD_TABLE(SpiritLearnRes, ProtoObj, pos, freeUsed, gainSoul, spirit)

LUMO_RECORD_TABLE(SpiritMultiLearnRes, ProtoObj, pos, freeUsed, gainSoul, spirit)

LUMO_RECORD_TABLE(SpiritPanelData, ProtoObj, pos, freeUsed, spirits)

LUMO_RECORD_TABLE(SpiritSoulRes, ProtoObj, soul)

LUMO_RECORD_TABLE(StoneBagData, ProtoObj, items)

}
