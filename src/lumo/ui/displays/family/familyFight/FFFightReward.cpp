/*
 * Lists the three reward amounts for the record macro.
 */
#include "lumo/ui/displays/family/familyFight/FFFightReward.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightReward, net::data::ProtoObj, weiwang, exp, meso)

}
