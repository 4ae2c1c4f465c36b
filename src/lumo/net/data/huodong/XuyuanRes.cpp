/*
 * Defines the field table of XuyuanRes, five integers in header order.
 */
#include "lumo/net/data/huodong/XuyuanRes.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(XuyuanRes, ProtoObj, freeCount, vipCount, soulId, souleGet, count)

}
