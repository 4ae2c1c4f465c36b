/*
 * Reports whether the thanks succeeded, for which index and npc, with one RoleExp record per list
 * entry.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/RoleExp.h"

namespace lumo::net::data::huodong {

// The result of thanking a coach.
class ZhidianGainResult : public ProtoObj {
public:
    int32_t index = 0;
    int32_t npc = 0;
    bool succ = false;
    RecordList<RoleExp> expGains;

    LUMO_RECORD(ZhidianGainResult, "lumo.net.data.huodong")
};

}
