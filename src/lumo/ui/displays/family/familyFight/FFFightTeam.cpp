/*
 * Lists a team's ids, qishi, name and members for the record macro.
 */
#include "lumo/ui/displays/family/familyFight/FFFightTeam.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightTeam, net::data::ProtoObj, teamid, serverId, playerId, qishi, name, members)

}
