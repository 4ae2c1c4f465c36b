#pragma once

#include "lumo/skills/battle/BattleOneRound.h"

namespace lumo::ui::displays::family::familyFight {

class FFFightReportRound;
class FFFightTeam;

// One round of a guild battle on the fight's scheduler: buffs of both sides in a round that
// shows them, a single target aimed at the cell facing its actor, and the guild's pacing
// (chained buffs 250 ms apart, one wait before the first plain attack after a buff,
// consecutive plain attacks together, full-screen skills alone).
class FFBattleOneRound : public skills::battle::BattleOneRound {
public:
    static constexpr double TIME_GAP_BUFF_SKILL = 250;
    static constexpr double TIME_GAP_SMART_SKILL = 2000;

    FFBattleOneRound(int32_t round, runtime::Ref<FFFightReportRound> record, OverFunc overFunc,
        runtime::Ref<engine::display::DisplayObjectContainer> container, const skills::battle::CellGrid& cells,
        runtime::Ref<skills::battle::BattleRes> battleRes);

    std::string className() const override { return "lumo.ui.displays.family.familyFight::FFBattleOneRound"; }

    // The face of the fighter at `pos` of side 1 (team1) or any other side (team2); 0 past its members.
    int32_t getFace(int32_t side, int32_t pos) const;
    void waitingFun() { start(); }
    bool waited() const { return _waitTime; }

protected:
    void afterStart(skills::base::SkillBase& skill) override;

private:
    void createBuffSkillForTeam(const runtime::Ref<FFFightTeam>& team, int32_t side);
    void createFightSkills();
    const runtime::Ref<FFFightTeam>& team(int32_t side) const;

    runtime::Ref<FFFightReportRound> _fightReportRound;
    bool _waitTime = false;
};

}
