#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/QuestChapter.h"

namespace lumo::net::data::player {

// The whole campaign; chapter n is at index n - 1.
class QuestData : public ProtoObj {
public:
    RecordList<QuestChapter> chapters;
    int32_t cd = 0; // The quick-battle cool-down.

    LUMO_RECORD(QuestData, "lumo.net.data.player")
};

}
