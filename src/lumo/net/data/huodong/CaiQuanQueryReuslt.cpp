/*
 * Defines the field table of CaiQuanQueryReuslt, a time and three pairs.
 */
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(CaiQuanQueryReuslt, ProtoObj, lastRefreshTime, pair0, pair1, pair2)

}
