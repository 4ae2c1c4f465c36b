/*
 * Defines the field table of ContinuousLoginQueryResult, its three dynamic values last.
 */
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ContinuousLoginQueryResult, ProtoObj, huoDongId, loginDay, info, gainInfo, actions)

}
