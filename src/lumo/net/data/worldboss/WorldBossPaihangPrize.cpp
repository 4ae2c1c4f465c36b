/*
 * Lists the prize amounts, the rank and the `hunPoId` pair.
 */
#include "lumo/net/data/worldboss/WorldBossPaihangPrize.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossPaihangPrize, ProtoObj, yinbi, yuanbao, quantity, rank, hunPoId, hunPoCount)

}
