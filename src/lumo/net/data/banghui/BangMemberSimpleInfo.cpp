/*
 * Lists the member's fields; rank and arena_rank are separate integers.
 */
#include "lumo/net/data/banghui/BangMemberSimpleInfo.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangMemberSimpleInfo, ProtoObj, name, rank, level, arena_rank)

}
