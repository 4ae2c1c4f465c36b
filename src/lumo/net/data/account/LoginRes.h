#pragma once

#include "lumo/net/data/account/ErrorCode.h"

namespace lumo::net::data::account {

// The login reply.
class LoginRes : public ErrorCode {
public:
    int32_t player_id = 0;
    std::optional<std::string> token; // Empty or null when the login was refused.
    Value setting = Value::newObject(); // The server's switch settings, copied into a SwitchSetting by the game hub.

    LUMO_RECORD(LoginRes, "lumo.net.data.account")
};

}
