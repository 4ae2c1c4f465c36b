/*
 * Registers the panel's position, free-use number and list of shells.
 */
#include "lumo/net/data/player/SpiritPanelData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(SpiritPanelData, ProtoObj, pos, freeUsed, spirits)

}
