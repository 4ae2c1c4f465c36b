/*
 * Defines the field table of FudiGainInfo, the site id before its count.
 */
#include "lumo/net/data/huodong/FudiGainInfo.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(FudiGainInfo, ProtoObj, fudiId, gained)

}
