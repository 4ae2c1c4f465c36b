/*
 * Defines the field table of FightReportRound: flag, both teams, then actions.
 */
#include "lumo/net/data/fight/FightReportRound.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightReportRound, ProtoObj, isSpecial, team1, team2, fight)

}
