/*
 * Registers the fighter's fields in the record table, on top of ProtoObj.
 */
#include "lumo/ui/displays/family/familyFight/FFFightMember.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightMember, net::data::ProtoObj,
    face, name, hp, atk, def, mp, passiveSkills, curhp, curmp)

}
