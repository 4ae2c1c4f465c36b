/*
 * Registers the last blow's record and the ranking list after it.
 */
#include "lumo/net/data/worldboss/WorldBossPaiHang.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossPaiHang, ProtoObj, lastHit, paihang)

}
