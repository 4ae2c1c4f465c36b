// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/account/ErrorCode.h"
#include "lumo/net/data/account/LoginRes.h"

namespace lumo::net::data::account {

LUMO_RECORD_TABLE(ErrorCode, ProtoObj, result, err_msg)

LUMO_RECORD_TABLE(LoginRes, ErrorCode, player_id, token, setting)

}
