#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::mail {

// One mail; `serverid` and `playerid` address the other player of the mail.
class MailItem : public ProtoObj {
public:
    int32_t type = 0; // A MailType code.
    int32_t serverid = 0;
    int32_t playerid = 0;
    std::optional<std::string> name;
    std::optional<std::string> content;
    int32_t time = 0; // Age of the mail in seconds.
    int32_t status = 0;

    LUMO_RECORD(MailItem, "lumo.net.data.mail")
};

}
