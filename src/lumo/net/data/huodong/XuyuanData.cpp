/*
 * Defines the field table of XuyuanData, three integers in header order.
 */
#include "lumo/net/data/huodong/XuyuanData.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(XuyuanData, ProtoObj, freeCount, vipCount, soulId)

}
