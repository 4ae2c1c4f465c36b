/*
 * Defines the field table of FightResult, scalars before the member list.
 */
#include "lumo/net/data/fight/FightResult.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightResult, ProtoObj, winner, round, members)

}
