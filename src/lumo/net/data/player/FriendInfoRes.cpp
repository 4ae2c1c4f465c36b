/*
 * Defines the field table of FriendInfoRes, whose single entry is a list of FriendInfo records.
 */
#include "lumo/net/data/player/FriendInfoRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FriendInfoRes, ProtoObj, result)

}
