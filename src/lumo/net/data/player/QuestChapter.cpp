/*
 * Builds QuestChapter's table, with the nested mission list among its fields.
 */
#include "lumo/net/data/player/QuestChapter.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(QuestChapter, ProtoObj, chapter, eated, missions)

}
