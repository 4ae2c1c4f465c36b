/*
 * Defines the field table of HistoryRes: the category number and two untyped lists.
 */
#include "lumo/net/data/player/HistoryRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(HistoryRes, ProtoObj, id, self, others)

}
