/*
 * Carries the rows as ConsumeRankItem records and the player's own rank and spending apart from
 * them, as plain integers.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/ConsumeRankItem.h"

namespace lumo::net::data::huodong {

// The spending ranking.
class ConsumeRankList : public ProtoObj {
public:
    RecordList<ConsumeRankItem> players;
    int32_t myrank = 0;
    int32_t myconsume = 0;
    int32_t fetched = 0;

    LUMO_RECORD(ConsumeRankList, "lumo.net.data.huodong")
};

}
