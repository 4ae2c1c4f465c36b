/*
 * Defines the field table of ChengJiuInfo, naming its six members in declaration order.
 */
#include "lumo/net/data/player/ChengJiuInfo.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(ChengJiuInfo, ProtoObj, id, level, available, lastLevel, lastUpdateTime, left)

}
