#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// A chapter's new meal state.
class QuestChapterEat : public ProtoObj {
public:
    int32_t chapter = 0;
    bool eated = false;

    LUMO_RECORD(QuestChapterEat, "lumo.net.data.player")
};

}
