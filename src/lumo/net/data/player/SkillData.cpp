/*
 * Adds level and engravings on top of ItemData's table, not ProtoObj's.
 */
#include "lumo/net/data/player/SkillData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SkillData, ItemData, level, tuoBen)

}
