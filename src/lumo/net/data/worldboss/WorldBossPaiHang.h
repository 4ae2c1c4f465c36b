/*
 * Sets the last blow beside the ranking; `lastHit` starts as a blank record, so a null test cannot
 * show its absence.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/worldboss/DamageRecord.h"

namespace lumo::net::data::worldboss {

// The damage ranking with the last blow.
class WorldBossPaiHang : public ProtoObj {
public:
    Ref<DamageRecord> lastHit = makeRecord<DamageRecord>();
    RecordList<DamageRecord> paihang;

    LUMO_RECORD(WorldBossPaiHang, "lumo.net.data.worldboss")
};

}
