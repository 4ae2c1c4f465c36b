/*
 * Lists the three fields of one hit for the record macro.
 */
#include "lumo/ui/displays/family/familyFight/FFFightReportDamage.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightReportDamage, net::data::ProtoObj, pos, damage, effect)

}
