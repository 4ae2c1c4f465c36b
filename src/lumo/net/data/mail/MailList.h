#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/mail/MailItem.h"

namespace lumo::net::data::mail {

// All mails of the player, in the server's order.
class MailList : public ProtoObj {
public:
    RecordList<MailItem> mails;

    LUMO_RECORD(MailList, "lumo.net.data.mail")
};

}
