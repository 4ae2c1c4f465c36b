/*
 * Puts the chapter list and the cool-down into QuestData's table.
 */
#include "lumo/net/data/player/QuestData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(QuestData, ProtoObj, chapters, cd)

}
