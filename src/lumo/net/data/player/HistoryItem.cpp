/*
 * Defines the field table of HistoryItem, two integers that both start at 0.
 */
#include "lumo/net/data/player/HistoryItem.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(HistoryItem, ProtoObj, itemid, from)

}
