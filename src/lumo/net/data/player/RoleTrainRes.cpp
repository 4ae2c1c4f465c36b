/*
 * Registers the offered attribute delta with the potential and item counts.
 */
#include "lumo/net/data/player/RoleTrainRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RoleTrainRes, ProtoObj, train_delta, potential, item_count)

}
