/*
 * Lists the outcome's fields; attacker is an optional string, not a record.
 */
#include "lumo/net/data/banghui/BangCaiquanResult.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangCaiquanResult, ProtoObj, win, attacker, prizeType, my_chuquan, other_chuquan)

}
