/*
 * Ties the role and rounds fields to the member record's table.
 */
#include "lumo/ui/displays/family/familyFight/FFFightReportMember.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightReportMember, net::data::ProtoObj, role, rounds)

}
