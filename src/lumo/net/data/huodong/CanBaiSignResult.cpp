/*
 * Defines the field table of CanBaiSignResult, including the nested reward record.
 */
#include "lumo/net/data/huodong/CanBaiSignResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(CanBaiSignResult, ProtoObj, id, days, can, item, again)

}
