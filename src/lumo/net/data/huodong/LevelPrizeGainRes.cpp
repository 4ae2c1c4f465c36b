/*
 * Defines the field table of LevelPrizeGainRes: the level, then the flag.
 */
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(LevelPrizeGainRes, ProtoObj, level, suc)

}
