#include "lumo/net/data/fight/FightReport.h"

namespace lumo::net::data::fight {

LUMO_RECORD_TABLE(FightReport, ProtoObj, rounds, result, reward, expGains, type, extra, star)

}
