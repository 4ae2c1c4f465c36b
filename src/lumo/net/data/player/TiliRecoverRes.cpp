/*
 * Names the four recovery times, two for each of the two resources.
 */
#include "lumo/net/data/player/TiliRecoverRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(TiliRecoverRes, ProtoObj, nextTiliInc, tiliFullSec, nextYizhiInc, YizhiFullSec)

}
