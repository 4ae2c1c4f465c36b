/*
 * Defines the field table of MessageChat, a mix of integers, optional strings and two flags that
 * start out false.
 */
#include "lumo/net/data/message/MessageChat.h"

namespace lumo::net::data::message {

LUMO_RECORD_TABLE(MessageChat, ProtoObj, position, name, vip, message, err, rightNow, connected)

}
