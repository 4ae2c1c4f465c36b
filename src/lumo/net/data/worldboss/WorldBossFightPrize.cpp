/*
 * Names the quantity and silver fields in WorldBossFightPrize's record table.
 */
#include "lumo/net/data/worldboss/WorldBossFightPrize.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossFightPrize, ProtoObj, quantity, yinbi)

}
