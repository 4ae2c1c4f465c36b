#pragma once

#include "lumo/idea/fb/protocol/FBSubMission.h"
#include "lumo/net/data/ProtoObj.h"

namespace lumo::idea::fb::protocol {

// The progress of a dungeon's missions, indexed like the missions of its table row.
class FBSubChapter : public net::data::ProtoObj {
public:
    int32_t chapter = 0;
    net::data::RecordList<FBSubMission> missions;

    LUMO_RECORD(FBSubChapter, "lumo.idea.fb.protocol")
};

}
