/*
 * Lists five integers and then the joiners list.
 */
#include "lumo/net/data/banghui/BangWarInfo.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarInfo, ProtoObj, historyRound, hp, atk, def, mp, joiners)

}
