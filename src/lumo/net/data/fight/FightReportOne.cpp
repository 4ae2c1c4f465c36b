/*
 * Defines the field table of FightReportOne, ending with the damage list.
 */
#include "lumo/net/data/fight/FightReportOne.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightReportOne, ProtoObj, fromTeam, fromPos, skill, toTeam, toList)

}
