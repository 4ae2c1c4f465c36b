#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::account {

// The outcome code of an account request, with the server's explanation.
class ErrorCode : public ProtoObj {
public:
    int32_t result = 0;
    std::optional<std::string> err_msg;

    LUMO_RECORD(ErrorCode, "lumo.net.data.account")
};

}
