/*
 * Ties two player records to two ranks and a report id.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/PlayerSimpleInfo.h"

namespace lumo::net::data::arena {

// One cross-server report row.
class ReportRecord : public ProtoObj {
public:
    // Both sides start as default records, so a new row already has them.
    Ref<player::PlayerSimpleInfo> challenger = makeRecord<player::PlayerSimpleInfo>();
    Ref<player::PlayerSimpleInfo> defender = makeRecord<player::PlayerSimpleInfo>();
    int32_t rank1 = 0;
    int32_t rank2 = 0;
    int32_t reportId = 0;

    LUMO_RECORD(ReportRecord, "lumo.net.data.arena")
};

}
