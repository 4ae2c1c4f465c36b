/*
 * Defines the field table of ContinuousLoginState, which has a single integer.
 */
#include "lumo/net/data/huodong/ContinuousLoginState.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ContinuousLoginState, ProtoObj, available)

}
