/*
 * Lists an action's source, skill, target team and hits for the record macro.
 */
#include "lumo/ui/displays/family/familyFight/FFFightReportOne.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightReportOne, net::data::ProtoObj, fromTeam, fromPos, skill, toTeam, toList)

}
