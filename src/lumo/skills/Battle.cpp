/*
 * Runs a fight as a list of rounds that share one resource loader, container and cell grid.
 * loadRes gathers what the rounds need and starts the loader; when that finishes, the queued
 * skills are prepared over one or more loop turns and the caller's ready callback runs. start then
 * plays one round by index, and the rounds report back through handlers that pass the event on.
 */
#include "lumo/skills/Battle.h"

#include "engine/display/DisplayObjectContainer.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/skills/base/SkillBase.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/ui/fonts/FontManager.h"
#include "runtime/Bind.h"
#include "runtime/MainLoop.h"
#include "toplevel/ScenarioReport.h"

namespace lumo::skills {

using battle::BattleOneRound;
using runtime::Ref;

Battle::Battle(Rounds rounds, Ref<engine::display::DisplayObjectContainer> container, battle::CellGrid cells)
    : _aryFightReportRound(std::move(rounds))
    , _uiCells(std::move(cells))
    , _battleRes(runtime::make<battle::BattleRes>())
    , _container(std::move(container))
{
    for (size_t i = 0; i < _aryFightReportRound.size(); ++i) {
        auto round = runtime::make<BattleOneRound>(static_cast<int32_t>(i), _aryFightReportRound[i],
            runtime::bind(this, &Battle::roundOverHandler), _container, _uiCells, _battleRes);
        round->setFuncOneFightOver(runtime::bind(this, &Battle::handlerOneFightOver));
        _vecBattleOneRound.push_back(round);
    }
}

Battle::Battle(Ref<engine::display::DisplayObjectContainer> container, battle::CellGrid cells)
    : _uiCells(std::move(cells))
    , _battleRes(runtime::make<battle::BattleRes>())
    , _container(std::move(container))
{
}

void Battle::addRound(Ref<BattleOneRound> round)
{
    // The same hook the first constructor sets, so added rounds report finished skills too.
    round->setFuncOneFightOver(runtime::bind(this, &Battle::handlerOneFightOver));
    _vecBattleOneRound.push_back(std::move(round));
}

Battle::~Battle()
{
    for (auto& round : _vecBattleOneRound)
        round->dispose();
}

void Battle::handlerOneFightOver(int32_t round, int32_t index)
{
    // The callback is copied before the call, so it may replace or reset the member while it runs.
    if (auto func = _skillOverFunc)
        func(round, index);
}

void Battle::roundOverHandler(int32_t round)
{
    if (auto func = _roundOverFunc)
        func(round);
}

void Battle::start(int32_t round)
{
    // An index out of range is ignored; with three rounds, 0 to 2 are valid.
    if (round < 0 || round >= roundNum())
        return;
    // This reference keeps the round alive if a callback clears the battle during start.
    Ref<BattleOneRound> held = _vecBattleOneRound[static_cast<size_t>(round)];
    // Reported numbers begin at one, so index 0 is reported as round 1.
    ScenarioReport::round(round + 1);
    held->start();
}

void Battle::stop()
{
    for (auto& round : _vecBattleOneRound)
        round->stop();
}

void Battle::loadRes(std::function<void()> onReady)
{
    _resOKFunc = std::move(onReady);
    // A preparation turn posted by an earlier load holds the old number and does nothing when it
    // runs.
    _generation += 1;
    _toPrepare.clear();
    _battleRes->clear();
    for (auto& round : _vecBattleOneRound)
        for (const auto& need : round->resNeedVec())
            // A requirement without an address (a face without a body record) loads nothing.
            if (!need.resUrl.empty())
                _battleRes->addRes(need.type, need.resUrl);
    _battleRes->addTotalDamageTextResNeed();
    // The numbers' fonts are built before the fight, not by the first skill that shows one.
    ui::fonts::FontManager::fightBloodFont();
    ui::fonts::FontManager::labelFont();
    _battleRes->setOkFunc(runtime::bind(this, &Battle::resOkHandler));
    _battleRes->startLoad();
}

void Battle::resOkHandler()
{
    _toPrepare.clear();
    _prepareIndex = 0;
    for (const auto& round : _vecBattleOneRound)
        _toPrepare.insert(_toPrepare.end(), round->queued().begin(), round->queued().end());
    prepareTurn();
}

// The skills build their clips here, as many a loop turn as fit in the loader's budget, so no
// frame of the fight imports one (and the load does not stall a frame either).
void Battle::prepareTurn()
{
    // Keeps the battle alive if a skill or the ready callback drops the last other reference to
    // it.
    auto self = selfRef();
    auto& loop = runtime::MainLoop::instance();
    const double start = loop.now();
    while (_prepareIndex < _toPrepare.size()) {
        Ref<base::SkillBase> skill = _toPrepare[_prepareIndex++];
        skill->prepare();
        // Time is tested after a skill, so each turn prepares at least one; the last skill goes
        // straight on to the ready callback without another turn.
        if (loop.now() - start >= battle::BattleRes::LOAD_BUDGET_MS && _prepareIndex < _toPrepare.size()) {
            const uint32_t generation = _generation;
            loop.post(runtime::bind(this, [this, generation] {
                if (generation == _generation)
                    prepareTurn();
            }));
            return;
        }
    }
    _toPrepare.clear();
    _prepareIndex = 0;
    if (auto func = _resOKFunc)
        func();
}

void Battle::clear()
{
    auto self = selfRef();
    stop();
    // A preparation turn still posted becomes stale here, so it cannot call the ready callback
    // after the clear.
    _generation += 1;
    _toPrepare.clear();
    _prepareIndex = 0;
    _aryFightReportRound.clear();
    // Disposal may run a caller's callbacks; the list is taken first so they see it empty.
    auto rounds = std::move(_vecBattleOneRound);
    _vecBattleOneRound.clear();
    for (auto& round : rounds)
        round->dispose();
    _battleRes->clear();
}

}
