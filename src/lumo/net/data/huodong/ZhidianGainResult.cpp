/*
 * Defines the field table of ZhidianGainResult, with the experience list last.
 */
#include "lumo/net/data/huodong/ZhidianGainResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ZhidianGainResult, ProtoObj, index, npc, succ, expGains)

}
