/*
 * Lists the chapter number and meal flag for QuestChapterEat's table.
 */
#include "lumo/net/data/player/QuestChapterEat.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(QuestChapterEat, ProtoObj, chapter, eated)

}
