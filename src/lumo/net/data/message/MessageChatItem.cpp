/*
 * Defines the field table of MessageChatItem, two integers that both start at 0.
 */
#include "lumo/net/data/message/MessageChatItem.h"

namespace lumo::net::data::message {

LUMO_RECORD_TABLE(MessageChatItem, ProtoObj, itemid, quantity)

}
