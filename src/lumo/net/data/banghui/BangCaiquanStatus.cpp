/*
 * Lists the duel's two sides, its integer state and its events.
 */
#include "lumo/net/data/banghui/BangCaiquanStatus.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangCaiquanStatus, ProtoObj, defender, attacker, delay, caiquan_count, in_progress, events)

}
