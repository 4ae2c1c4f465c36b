/*
 * Names the player's counters and the boss's maximum and current hp.
 */
#include "lumo/net/data/worldboss/WorldBossPlayerInfo.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossPlayerInfo, ProtoObj, cd, count, buyCount, totalDamage, bossMaxHp, bossCurHp)

}
