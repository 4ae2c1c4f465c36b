// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/message/MessageChatItem.h"

namespace lumo::net::data::message {

LUMO_RECORD_TABLE(MessageChat, ProtoObj, position, name, vip, message, err, rightNow, connected)

LUMO_RECORD_TABLE(MessageChatItem, ProtoObj, itemid, quantity)

}
