/*
 * Lists the player's ids, level, damage and name for DamageRecord.
 */
#include "lumo/net/data/worldboss/DamageRecord.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(DamageRecord, ProtoObj, serverid, playerid, level, damage, name)

}
