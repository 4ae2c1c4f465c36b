#pragma once

#include "lumo/idea/fb/protocol/FBSubChapter.h"
#include "lumo/net/data/ProtoObj.h"

namespace lumo::idea::fb::protocol {

// One dungeon's missions; only the first chapter is read.
class FBSubData : public net::data::ProtoObj {
public:
    net::data::RecordList<FBSubChapter> chapters;
    int32_t cd = 0;
    int32_t id = 0;

    LUMO_RECORD(FBSubData, "lumo.idea.fb.protocol")
};

}
