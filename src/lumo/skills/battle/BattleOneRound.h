#pragma once

#include <array>
#include <functional>
#include <vector>

#include "lumo/skills/battle/BattleResNeed.h"
#include "runtime/Object.h"
#include "engine/Forward.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::skills::battle {

class BattleRes;

// The fighter cells of a fight: [side 0 for team 1, side 1 for team 2][round][position].
using CellGrid = std::array<std::vector<std::vector<runtime::Ref<engine::display::DisplayObject>>>, 2>;

// One round of a fight: its skills built up front, played one after another (buffs on
// different fighters 500 ms apart, side by side), each action's end and the round's end
// reported.
class BattleOneRound : public runtime::Object {
public:
    static constexpr double TIME_GAP_BUFF_SKILL = 500;
    static constexpr double TIME_GAP_SMART_SKILL = 1000;
    using OverFunc = std::function<void(int32_t)>;
    using OneFightOverFunc = std::function<void(int32_t, int32_t)>;

    BattleOneRound(int32_t round, runtime::Ref<net::data::fight::FightReportRound> record, OverFunc overFunc,
        runtime::Ref<engine::display::DisplayObjectContainer> container, const CellGrid& cells, runtime::Ref<BattleRes> battleRes);
    ~BattleOneRound() override;

    std::string className() const override { return "lumo.skills.battle::BattleOneRound"; }

    void dispose();
    void setFuncOneFightOver(OneFightOverFunc func) { _funcOneFightOver = std::move(func); }
    bool running() const { return !_vecStartedSkill.empty(); }
    void start(base::SkillBase* skillBuffEffect = nullptr);
    void stop();
    std::vector<engine::display::DisplayObject*> roleCellsInStartedSkills() const;
    ResNeedList resNeedVec() const;
    base::SkillBaseSmart* castSkillSmart(base::SkillBase* skill) const;

    const std::vector<runtime::Ref<base::SkillBase>>& queued() const { return _skillVec; }
    const std::vector<runtime::Ref<base::SkillBase>>& started() const { return _vecStartedSkill; }

protected:
    // A scheduler of another kind of round, which fills the queue itself.
    BattleOneRound(int32_t round, OverFunc overFunc, runtime::Ref<engine::display::DisplayObjectContainer> container,
        const CellGrid& cells, runtime::Ref<BattleRes> battleRes);

    // What follows the start of `skill` while it runs: the fight chains buffs on different
    // fighters; another pacing replaces the rule.
    virtual void afterStart(base::SkillBase& skill);
    // Calls `start()` after `delayMs` unless a start comes first.
    void startAfter(double delayMs, std::function<void()> then);
    void queue(runtime::Ref<base::SkillBase> skill) { _skillVec.push_back(std::move(skill)); }
    // Queues an action that plays nothing, so its end is still reported in turn.
    void queueSkipped(int32_t index, const std::string& why);
    runtime::Ref<engine::display::DisplayObject> getCell(int32_t round, int32_t team, int32_t pos) const;
    int32_t roundIndex() const { return _round; }
    const runtime::Ref<engine::display::DisplayObjectContainer>& container() const { return _container; }
    const runtime::Ref<BattleRes>& battleRes() const { return _battleRes; }

private:
    void createBuffSkills();
    void createBuffSkillForTeam(int32_t team);
    void createFightSkills();
    int32_t getFace(int32_t team, int32_t pos) const;
    void oneSkillStopHandler(base::SkillBase* skill);
    void stopInterval();
    void allStoppedHandler();

    runtime::Ref<net::data::fight::FightReportRound> _fightReportRound;
    int32_t _round;
    std::vector<runtime::Ref<base::SkillBase>> _skillVec;
    std::vector<runtime::Ref<base::SkillBase>> _vecStartedSkill;
    int32_t _skillFinishNum = 0;
    OverFunc _overFunc;
    runtime::Ref<engine::display::DisplayObjectContainer> _container;
    CellGrid _uiCells;
    OneFightOverFunc _funcOneFightOver;
    runtime::Ref<BattleRes> _battleRes;
    int64_t _intervalId = -1;
    bool _disposed = false;
    bool _everStarted = false;
};

}
