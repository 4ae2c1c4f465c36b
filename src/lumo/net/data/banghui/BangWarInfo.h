/*
 * Puts the guild's round and four attribute integers next to the members who took part.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangMemberLing.h"

namespace lumo::net::data::banghui {

// The player's guild in the stage-challenge ranking.
class BangWarInfo : public ProtoObj {
public:
    int32_t historyRound = 0;
    int32_t hp = 0;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t mp = 0;
    // Each row carries its own ling count; no total is stored here.
    RecordList<BangMemberLing> joiners;

    LUMO_RECORD(BangWarInfo, "lumo.net.data.banghui")
};

}
