/*
 * Defines the field table of CaiQuanPairData, the staked side first.
 */
#include "lumo/net/data/huodong/CaiQuanPairData.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(CaiQuanPairData, ProtoObj, fromId, fromCount, toId, toCount)

}
