/*
 * Defines the field table of FirstChargeRes, three integers that all start at 0.
 */
#include "lumo/net/data/player/FirstChargeRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FirstChargeRes, ProtoObj, charge, libaoFetched, yuanbaoFetched)

}
