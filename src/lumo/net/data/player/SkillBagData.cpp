/*
 * Registers the skill bag's three lists, each with its own element type.
 */
#include "lumo/net/data/player/SkillBagData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SkillBagData, ProtoObj, skills, tuobens, suiPians)

}
