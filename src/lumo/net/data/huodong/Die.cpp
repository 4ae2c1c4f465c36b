/*
 * Defines the field table of Die, with the list of cells last.
 */
#include "lumo/net/data/huodong/Die.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(Die, ProtoObj, free, pos, choices)

}
