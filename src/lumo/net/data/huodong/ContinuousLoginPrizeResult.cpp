/*
 * Defines the field table of ContinuousLoginPrizeResult, the dynamic value coming last.
 */
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ContinuousLoginPrizeResult, ProtoObj, days, success, gainInfo)

}
