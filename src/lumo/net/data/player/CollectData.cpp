/*
 * Defines the field table of CollectData; `collects` is a ValueList, so its elements have no
 * declared record type.
 */
#include "lumo/net/data/player/CollectData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(CollectData, ProtoObj, collects)

}
