/*
 * Lists the fields of FFFightReport for the record macro.
 */
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"

namespace lumo::ui::displays::family::familyFight {

LUMO_RECORD_TABLE(FFFightReport, net::data::ProtoObj, rounds, result, reward, expGains, type, extra, star)

}
