/*
 * Defines the field table of FriendRemoveInfo, which uses the names `sid` and `pid` where
 * FriendInfo has `server_id` and `player_id`.
 */
#include "lumo/net/data/player/FriendRemoveInfo.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FriendRemoveInfo, ProtoObj, sid, pid)

}
