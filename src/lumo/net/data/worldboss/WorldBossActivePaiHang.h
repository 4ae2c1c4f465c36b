/*
 * Wraps a single DamageRecord list; unlike WorldBossPaiHang, it has no separate entry for the last
 * blow.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/worldboss/DamageRecord.h"

namespace lumo::net::data::worldboss {

// The live damage ranking.
class WorldBossActivePaiHang : public ProtoObj {
public:
    RecordList<DamageRecord> ranks;

    LUMO_RECORD(WorldBossActivePaiHang, "lumo.net.data.worldboss")
};

}
