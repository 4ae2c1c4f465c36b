#include "lumo/net/data/canjuan/CanjuanSkill.h"

namespace lumo::net::data::canjuan {

LUMO_RECORD_TABLE(CanjuanSkill, ProtoObj, skill_id, canjuan, skill_count)

}
