#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "lumo/skills/battle/BattleOneRound.h"
#include "runtime/Bind.h"
#include "runtime/Object.h"

namespace lumo::skills {

// A fight report played back: every round's skills built at once, every resource loaded before
// the first round, then the rounds started one by one by the caller, which hears of each
// action's end and each round's end.
class Battle : public runtime::Object {
public:
    using Rounds = std::vector<runtime::Ref<net::data::fight::FightReportRound>>;

    Battle(Rounds rounds, runtime::Ref<engine::display::DisplayObjectContainer> container, battle::CellGrid cells);
    ~Battle() override;

    std::string className() const override { return "lumo.skills::Battle"; }

    void clear();
    void setRoundOverFunc(battle::BattleOneRound::OverFunc func) { _roundOverFunc = std::move(func); }
    void setSkillOverFunc(battle::BattleOneRound::OneFightOverFunc func) { _skillOverFunc = std::move(func); }
    int32_t roundNum() const { return static_cast<int32_t>(_vecBattleOneRound.size()); }
    bool running() const { return false; }
    // A round outside 0 to roundNum - 1 is ignored.
    void start(int32_t round);
    void stop();
    void loadRes(std::function<void()> onReady);

    const runtime::Ref<battle::BattleRes>& battleRes() const { return _battleRes; }
    const std::vector<runtime::Ref<battle::BattleOneRound>>& rounds() const { return _vecBattleOneRound; }

protected:
    // A playback of another kind of report, whose schedulers the subclass adds in round order.
    Battle(runtime::Ref<engine::display::DisplayObjectContainer> container, battle::CellGrid cells);
    void addRound(runtime::Ref<battle::BattleOneRound> round);
    battle::BattleOneRound::OverFunc roundOverBinding() { return runtime::bind(this, &Battle::roundOverHandler); }
    const battle::CellGrid& cells() const { return _uiCells; }
    const runtime::Ref<engine::display::DisplayObjectContainer>& container() const { return _container; }

private:
    void handlerOneFightOver(int32_t round, int32_t index);
    void roundOverHandler(int32_t round);
    void resOkHandler();
    void prepareTurn();

    Rounds _aryFightReportRound;
    std::vector<runtime::Ref<battle::BattleOneRound>> _vecBattleOneRound;
    battle::CellGrid _uiCells;
    battle::BattleOneRound::OverFunc _roundOverFunc;
    battle::BattleOneRound::OneFightOverFunc _skillOverFunc;
    runtime::Ref<battle::BattleRes> _battleRes;
    runtime::Ref<engine::display::DisplayObjectContainer> _container;
    std::function<void()> _resOKFunc;
    // Skills whose pieces are built after the load, before the ready report.
    std::vector<runtime::Ref<base::SkillBase>> _toPrepare;
    size_t _prepareIndex = 0;
    // A turn posted before a clear() or a new load belongs to skills that are gone.
    uint32_t _generation = 0;
};

}
