/*
 * Defines the field table of FightReportMember, its two counters in header order.
 */
#include "lumo/net/data/fight/FightReportMember.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightReportMember, ProtoObj, role, rounds)

}
