// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/mail/MailItem.h"
#include "lumo/net/data/mail/MailLen.h"
#include "lumo/net/data/mail/MailList.h"

namespace lumo::net::data::mail {

LUMO_RECORD_TABLE(MailItem, ProtoObj, type, serverid, playerid, name, content, time, status)

LUMO_RECORD_TABLE(MailLen, ProtoObj, count)

LUMO_RECORD_TABLE(MailList, ProtoObj, mails)

}
