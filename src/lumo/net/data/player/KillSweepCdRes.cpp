/*
 * Defines the field table of KillSweepCdRes, which has the single integer `cd`, 0 until filled.
 */
#include "lumo/net/data/player/KillSweepCdRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(KillSweepCdRes, ProtoObj, cd)

}
