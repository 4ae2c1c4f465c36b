/*
 * Registers `ranks` as the single field of the live ranking's table.
 */
#include "lumo/net/data/worldboss/WorldBossActivePaiHang.h"

namespace lumo::net::data::worldboss {

LUMO_RECORD_TABLE(WorldBossActivePaiHang, ProtoObj, ranks)

}
