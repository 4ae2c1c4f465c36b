/*
 * Defines the field table of CzHuodongGainRes, the dynamic value coming last.
 */
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"

namespace lumo::net::data::huodong::cz {

LUMO_RECORD_TABLE(CzHuodongGainRes, ProtoObj, chargeTotal, success, resultGainInfo)

}
