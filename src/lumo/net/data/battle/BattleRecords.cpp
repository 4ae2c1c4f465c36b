// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleNpcInfo.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattlePrizeItem.h"
#include "lumo/net/data/battle/BattleRecord.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleGateInfo, ProtoObj,
    enter, maxGates, maxStars, currGates, currStars, starsRemain, historyStars, hp, mp, atk, def,
    npclist)

LUMO_RECORD_TABLE(BattleNodeBuff, ProtoObj, gates, currStars, starsRemain, hp, mp, atk, def, buff)

LUMO_RECORD_TABLE(BattleNodePrize, ProtoObj, gate, yinbi, yuanbao, items, nodeStars, maxStars)

LUMO_RECORD_TABLE(BattleNpcInfo, ProtoObj, role_id, vs0, vs1, star)

LUMO_RECORD_TABLE(BattleOpenInfo, ProtoObj, enter, gates, stars, paihang)

LUMO_RECORD_TABLE(BattlePaiHang, ProtoObj, players, oldPaihang, newPaihang, paihang)

LUMO_RECORD_TABLE(BattlePaihangPrize, ProtoObj, yinbi, yuanbao, memberSize, rank)

LUMO_RECORD_TABLE(BattlePrizeItem, ProtoObj, itemid, quantity)

LUMO_RECORD_TABLE(BattleRecord, ProtoObj, serverid, playerid, level, gates, stars, paihangCount, name)

LUMO_RECORD_TABLE(BattleResult, ProtoObj, gate, star)

LUMO_RECORD_TABLE(BattleYestodayBuff, ProtoObj, yestodayStars, buffValue)

}
