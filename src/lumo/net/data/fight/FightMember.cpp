#include "lumo/net/data/fight/FightMember.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightMember, ProtoObj, face, name, hp, atk, def, mp, passiveSkills, curhp, curmp)

}
