/*
 * Defines the field table of ConsumeRankList, rows before the player's own figures.
 */
#include "lumo/net/data/huodong/ConsumeRankList.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ConsumeRankList, ProtoObj, players, myrank, myconsume, fetched)

}
