/*
 * Defines the field table of FudisInfo, with the prize list second.
 */
#include "lumo/net/data/huodong/FudisInfo.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(FudisInfo, ProtoObj, id, items, limit, name, reqYinbi, reqYuanbao)

}
