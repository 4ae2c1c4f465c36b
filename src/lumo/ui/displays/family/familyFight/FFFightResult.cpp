/*
 * Lists the winner, round and member lines for the record macro.
 */
#include "lumo/ui/displays/family/familyFight/FFFightResult.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightResult, net::data::ProtoObj, winner, round, members)

}
