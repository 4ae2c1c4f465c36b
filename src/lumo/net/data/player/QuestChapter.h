/*
 * Groups a chapter's missions with its `eated` flag, which QuestChapterEat carries without the
 * mission list.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/QuestMission.h"

namespace lumo::net::data::player {

// One campaign chapter.
class QuestChapter : public ProtoObj {
public:
    int32_t chapter = 0;
    bool eated = false;
    RecordList<QuestMission> missions;

    LUMO_RECORD(QuestChapter, "lumo.net.data.player")
};

}
