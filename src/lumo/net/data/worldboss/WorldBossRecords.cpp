// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/worldboss/DamageRecord.h"
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"
#include "lumo/net/data/worldboss/WorldBossSummary.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(DamageRecord, ProtoObj, serverid, playerid, level, damage, name)

LUMO_RECORD_TABLE(WorldBossActivePaiHang, ProtoObj, ranks)

LUMO_RECORD_TABLE(WorldBossAttackInfo, ProtoObj, name, count, hp, damage)

LUMO_RECORD_TABLE(WorldBossFightPrize, ProtoObj, quantity, yinbi)

LUMO_RECORD_TABLE(WorldBossOpenInfo, ProtoObj, sec, top3Name, totalSec, lastHitName, bossLevel, tuoguan)

LUMO_RECORD_TABLE(WorldBossPaiHang, ProtoObj, lastHit, paihang)

LUMO_RECORD_TABLE(WorldBossPaihangPrize, ProtoObj, yinbi, yuanbao, quantity, rank, hunPoId, hunPoCount)

LUMO_RECORD_TABLE(WorldBossPlayerInfo, ProtoObj, cd, count, buyCount, totalDamage, bossMaxHp, bossCurHp)

LUMO_RECORD_TABLE(WorldBossSummary, ProtoObj, last, count, damage, yinbi, quantity, rank, lastHit, paihang)

}
