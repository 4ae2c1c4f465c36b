/*
 * Lists the two times, two names, boss level and `tuoguan`.
 */
#include "lumo/net/data/worldboss/WorldBossOpenInfo.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossOpenInfo, ProtoObj, sec, top3Name, totalSec, lastHitName, bossLevel, tuoguan)

}
