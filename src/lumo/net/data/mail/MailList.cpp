/*
 * Defines the field table of MailList, whose single entry is a list of MailItem records.
 */
#include "lumo/net/data/mail/MailList.h"

namespace lumo::net::data::mail {

LUMO_RECORD_TABLE(MailList, ProtoObj, mails)

}
