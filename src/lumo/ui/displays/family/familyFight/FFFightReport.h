/*
 * Holds a whole guild battle as data: the rounds to play, then the outcome, the reward and the
 * experience gains. The page walks the rounds in order, and each round carries its own two teams
 * and actions.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/RoleExp.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportRound.h"
#include "lumo/ui/displays/family/familyFight/FFFightResult.h"
#include "lumo/ui/displays/family/familyFight/FFFightReward.h"

namespace lumo::ui::displays::family::familyFight {

// One guild battle, played back round by round.
class FFFightReport : public net::data::ProtoObj {
public:
    static constexpr int32_t TYPE_SKILL_ROBBERY = 1;
    static constexpr int32_t TYPE_ARENA_FIGHT = 2;
    static constexpr int32_t TYPE_BATTLE_FIGHT = 3;
    static constexpr int32_t TYPE_QUEST = 4;
    static constexpr int32_t TYPE_LUOXULAIXI = 5;
    static constexpr int32_t TYPE_KUAFU_ZHANKUANG = 6;

    net::data::RecordList<FFFightReportRound> rounds;
    // The result and the reward start as blank records rather than null, so a new report can be
    // read before it is filled.
    runtime::Ref<FFFightResult> result = runtime::make<FFFightResult>();
    runtime::Ref<FFFightReward> reward = runtime::make<FFFightReward>();
    net::data::RecordList<net::data::huodong::RoleExp> expGains;
    int32_t type = 0;
    // Starts as an object, so keys can be looked up in it straight away.
    runtime::Value extra = runtime::Value::newObject();
    int32_t star = 0;

    LUMO_RECORD(FFFightReport, "lumo.ui.displays.family.familyFight")
};

}
