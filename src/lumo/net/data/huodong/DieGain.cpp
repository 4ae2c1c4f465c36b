/*
 * Defines the field table of DieGain, which has a single list.
 */
#include "lumo/net/data/huodong/DieGain.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(DieGain, ProtoObj, gains)

}
