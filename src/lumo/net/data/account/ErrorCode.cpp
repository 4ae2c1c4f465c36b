/*
 * Lists the two fields that LoginRes inherits from this record.
 */
#include "lumo/net/data/account/ErrorCode.h"

namespace lumo::net::data::account {

LUMO_RECORD_TABLE(ErrorCode, ProtoObj, result, err_msg)

}
