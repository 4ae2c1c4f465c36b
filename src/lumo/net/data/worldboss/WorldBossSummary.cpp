/*
 * Registers the player's own figures, then the last blow and ranking.
 */
#include "lumo/net/data/worldboss/WorldBossSummary.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossSummary, ProtoObj, last, count, damage, yinbi, quantity, rank, lastHit, paihang)

}
