/*
 * Combines both duelists, three integers of duel state and a list of guild events.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/BangCaiquanMember.h"
#include "lumo/net/data/banghui/BangEvent.h"

namespace lumo::net::data::banghui {

// The guild duel status.
class BangCaiquanStatus : public ProtoObj {
public:
    // Both sides start as default records, so a present defender or attacker does not prove that
    // someone has joined.
    Ref<BangCaiquanMember> defender = makeRecord<BangCaiquanMember>();
    Ref<BangCaiquanMember> attacker = makeRecord<BangCaiquanMember>();
    int32_t delay = 0;
    int32_t caiquan_count = 0;
    int32_t in_progress = 0;
    RecordList<BangEvent> events;

    LUMO_RECORD(BangCaiquanStatus, "lumo.net.data.banghui")
};

}
