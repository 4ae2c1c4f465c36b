/*
 * Lists the attacker's name, the count, the hp and the damage.
 */
#include "lumo/net/data/worldboss/WorldBossAttackInfo.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossAttackInfo, ProtoObj, name, count, hp, damage)

}
