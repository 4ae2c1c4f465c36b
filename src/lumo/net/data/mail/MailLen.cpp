/*
 * Defines the field table of MailLen, which has the single integer `count`, 0 until filled.
 */
#include "lumo/net/data/mail/MailLen.h"

namespace lumo::net::data::mail {

LUMO_RECORD_TABLE(MailLen, ProtoObj, count)

}
