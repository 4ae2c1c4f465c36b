#include "lumo/net/data/fight/FightReportDamage.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightReportDamage, ProtoObj, pos, damage, effect)

}
