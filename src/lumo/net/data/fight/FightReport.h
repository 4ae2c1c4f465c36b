#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightResult.h"
#include "lumo/net/data/fight/FightReward.h"
#include "lumo/net/data/huodong/RoleExp.h"

namespace lumo::net::data::fight {

// One battle as the server decided it.
class FightReport : public ProtoObj {
public:
    static constexpr int32_t TYPE_SKILL_ROBBERY = 1;
    static constexpr int32_t TYPE_ARENA_FIGHT = 2;
    static constexpr int32_t TYPE_BATTLE_FIGHT = 3;
    static constexpr int32_t TYPE_QUEST = 4;
    static constexpr int32_t TYPE_LUOXULAIXI = 5;
    static constexpr int32_t TYPE_KUAFU_ZHANKUANG = 6;
    static constexpr int32_t TYPE_FBSUB = 92;

    RecordList<FightReportRound> rounds;
    Ref<FightResult> result = makeRecord<FightResult>();
    Ref<FightReward> reward = makeRecord<FightReward>();
    RecordList<huodong::RoleExp> expGains;
    int32_t type = 0; // One of the TYPE_ codes.
    Value extra = Value::newObject();
    int32_t star = 0;

    LUMO_RECORD(FightReport, "lumo.net.data.fight")
};

}
