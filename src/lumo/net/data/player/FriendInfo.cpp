/*
 * Defines the field table of FriendInfo: the five per-object fields, without the constants NORMAL,
 * ARENA and OTHER.
 */
#include "lumo/net/data/player/FriendInfo.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FriendInfo, ProtoObj, server_id, player_id, name, level, type)

}
