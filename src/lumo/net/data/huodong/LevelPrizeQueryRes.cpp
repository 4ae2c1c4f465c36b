/*
 * Defines the field table of LevelPrizeQueryRes, which has a single list.
 */
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(LevelPrizeQueryRes, ProtoObj, levels)

}
