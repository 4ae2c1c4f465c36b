/*
 * Defines the field table of LoginGainRes, which covers a single day, while DailyLoginRes holds
 * the list for the cycle.
 */
#include "lumo/net/data/player/LoginGainRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(LoginGainRes, ProtoObj, day, status)

}
