/*
 * Defines the field table of FirstChargeYuanbaoRes, which has the single integer `charge`.
 */
#include "lumo/net/data/player/FirstChargeYuanbaoRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FirstChargeYuanbaoRes, ProtoObj, charge)

}
