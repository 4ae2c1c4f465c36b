/*
 * Lists the login fields only; result and err_msg belong to ErrorCode's table.
 */
#include "lumo/net/data/account/LoginRes.h"

namespace lumo::net::data::account {

LUMO_RECORD_TABLE(LoginRes, ErrorCode, player_id, token, setting)

}
