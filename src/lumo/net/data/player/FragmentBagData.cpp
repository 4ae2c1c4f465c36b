/*
 * Defines the field table of FragmentBagData, whose single entry is a list of SoulData records,
 * each with an id and a count.
 */
#include "lumo/net/data/player/FragmentBagData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FragmentBagData, ProtoObj, fragments)

}
