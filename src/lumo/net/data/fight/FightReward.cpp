/*
 * Defines the field table of FightReward, five integers in header order.
 */
#include "lumo/net/data/fight/FightReward.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightReward, ProtoObj, weiwang, exp, meso, itemid, quantity)

}
