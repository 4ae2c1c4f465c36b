/*
 * Registers `role_list` as the single field of RearrangeTeamRes's own table.
 */
#include "lumo/net/data/player/RearrangeTeamRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(RearrangeTeamRes, ProtoObj, role_list)

}
