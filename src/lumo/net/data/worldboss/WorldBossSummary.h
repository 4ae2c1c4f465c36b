/*
 * Puts the player's own count, damage, rank and prize amounts beside the event's ranking, whose
 * `lastHit` and `paihang` match the fields of WorldBossPaiHang.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/worldboss/DamageRecord.h"

namespace lumo::net::data::worldboss {

// The player's summary of a boss event.
class WorldBossSummary : public ProtoObj {
public:
    int32_t last = 0;
    int32_t count = 0;
    int32_t damage = 0;
    int32_t yinbi = 0;
    int32_t quantity = 0;
    int32_t rank = 0;
    Ref<DamageRecord> lastHit = makeRecord<DamageRecord>();
    RecordList<DamageRecord> paihang;

    LUMO_RECORD(WorldBossSummary, "lumo.net.data.worldboss")
};

}
