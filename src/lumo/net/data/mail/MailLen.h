#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::mail {

// The number of new mails.
class MailLen : public ProtoObj {
public:
    int32_t count = 0;

    LUMO_RECORD(MailLen, "lumo.net.data.mail")
};

}
