/*
 * Defines the field table of MailItem, naming its seven members in declaration order.
 */
#include "lumo/net/data/mail/MailItem.h"

namespace lumo::net::data::mail {

LUMO_RECORD_TABLE(MailItem, ProtoObj, type, serverid, playerid, name, content, time, status)

}
