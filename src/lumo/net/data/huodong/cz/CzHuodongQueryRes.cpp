/*
 * Defines the field table of CzHuodongQueryRes, its two dynamic values last.
 */
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"

namespace lumo::net::data::huodong::cz {

LUMO_RECORD_TABLE(CzHuodongQueryRes, ProtoObj, huoDongId, chargeTotal, resultGainInfo, resource)

}
