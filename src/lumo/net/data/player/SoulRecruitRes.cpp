/*
 * Registers the soul id, the soul count and the recruited member.
 */
#include "lumo/net/data/player/SoulRecruitRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SoulRecruitRes, ProtoObj, soul_id, soul_count, role)

}
