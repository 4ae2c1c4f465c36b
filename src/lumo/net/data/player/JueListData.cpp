/*
 * Defines the field table of JueListData, whose single entry is a list of JueData records.
 */
#include "lumo/net/data/player/JueListData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(JueListData, ProtoObj, juelist)

}
