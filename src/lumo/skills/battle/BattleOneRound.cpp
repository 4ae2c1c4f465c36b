/*
 * Turns a round's record into a queue of skills and plays it. The constructor fills the queue;
 * start() moves the front skill to the started list, and oneSkillStopHandler takes it out again
 * and starts the next once nothing else runs. Buffs may overlap: afterStart sets a timer that
 * calls start() while the previous buff still plays. When queue and started list are both empty
 * the over callback fires. Callbacks may dispose the round, so the handlers hold references or
 * copies across them.
 */
#include "lumo/skills/battle/BattleOneRound.h"

#include <algorithm>

#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/net/data/fight/FightMember.h"
#include "lumo/net/data/fight/FightReportDamage.h"
#include "lumo/net/data/fight/FightReportOne.h"
#include "lumo/net/data/fight/FightReportRound.h"
#include "lumo/net/data/fight/FightTeam.h"
#include "lumo/skills/base/SkillBaseSmart.h"
#include "lumo/skills/base/SkillDirection.h"
#include "lumo/skills/battle/BattleRes.h"
#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/biping/SkillBiPing.h"
#include "runtime/Bind.h"
#include "runtime/Log.h"
#include "runtime/utils/Timing.h"

namespace lumo::skills::battle {

using base::SkillBase;
using net::data::fight::FightTeam;
using runtime::Ref;

namespace {

// An action the fight cannot show (unknown skill, no target, no cell): it plays nothing and
// ends on the next frame, so the caller still gets its skill-over in turn.
class SkippedAction final : public SkillBase {
public:
    std::string className() const override { return "lumo.skills.battle::SkippedAction"; }
    int32_t skillType() const override { return 1; }

protected:
    // Ending inside start() would run the stop handler, and with it the next start, nested in this
    // one; waiting a frame keeps a row of skipped actions from recursing.
    void startProcess() override { stopOnNextFrame(); }
};

int32_t toInt(const runtime::Value& v) { return v.toInt32(); }

}

// Without a record the queue stays empty, and start() then still reports the round as over. A
// special round holds a single contest skill and nothing else. In round 0 the buffs are queued
// ahead of the fight, so they play first.
BattleOneRound::BattleOneRound(int32_t round, Ref<net::data::fight::FightReportRound> record, OverFunc overFunc,
    Ref<engine::display::DisplayObjectContainer> container, const CellGrid& cells, Ref<BattleRes> battleRes)
    : _fightReportRound(std::move(record))
    , _round(round)
    , _overFunc(std::move(overFunc))
    , _container(std::move(container))
    , _uiCells(cells)
    , _battleRes(std::move(battleRes))
{
    if (!_fightReportRound) {
        runtime::trace("[Battle] round " + std::to_string(round) + " has no record");
        return;
    }
    if (_fightReportRound->isSpecial) {
        auto contest = runtime::make<biping::SkillBiPing>(_fightReportRound);
        contest->setBattleRes(_battleRes);
        contest->setContainer(_container);
        _skillVec.push_back(contest);
        return;
    }
    if (_round == 0)
        createBuffSkills();
    createFightSkills();
}

// Leaves the record null, so the create methods and getFace, which read it unchecked, must not be
// called on such a round.
BattleOneRound::BattleOneRound(int32_t round, OverFunc overFunc, Ref<engine::display::DisplayObjectContainer> container,
    const CellGrid& cells, Ref<BattleRes> battleRes)
    : _round(round)
    , _overFunc(std::move(overFunc))
    , _container(std::move(container))
    , _uiCells(cells)
    , _battleRes(std::move(battleRes))
{
}

BattleOneRound::~BattleOneRound() = default;

// Any team other than 1 reads as team 2. A round or position outside the grid gives null, which
// callers take as a reason to leave the action out.
Ref<engine::display::DisplayObject> BattleOneRound::getCell(int32_t round, int32_t team, int32_t pos) const
{
    const auto& side = _uiCells[team == 1 ? 0 : 1];
    if (round < 0 || static_cast<size_t>(round) >= side.size())
        return nullptr;
    const auto& cells = side[static_cast<size_t>(round)];
    if (pos < 0 || static_cast<size_t>(pos) >= cells.size())
        return nullptr;
    return cells[static_cast<size_t>(pos)];
}

// Gives 0 when the team, the position or the member is absent.
int32_t BattleOneRound::getFace(int32_t team, int32_t pos) const
{
    const Ref<FightTeam>& side = team == 1 ? _fightReportRound->team1 : _fightReportRound->team2;
    if (!side || pos < 0 || static_cast<size_t>(pos) >= side->members.size() || !side->members[static_cast<size_t>(pos)])
        return 0;
    return side->members[static_cast<size_t>(pos)]->face;
}

void BattleOneRound::createBuffSkills()
{
    if (!common::VQGameSetting::getInstance().clickBuffOpen())
        return;
    createBuffSkillForTeam(1);
    createBuffSkillForTeam(2);
}

// Queues passives layer by layer, not fighter by fighter, so neighbours in the queue tend to sit
// on different fighters and can overlap. With passives A1, A2 on one fighter and B1 on the next,
// the order is A1, B1, A2.
void BattleOneRound::createBuffSkillForTeam(int32_t team)
{
    const Ref<FightTeam>& side = team == 1 ? _fightReportRound->team1 : _fightReportRound->team2;
    if (!side)
        return;
    // Grows during the first pass to the longest passive list of the team, which sets how many
    // passes follow.
    size_t layers = 1;
    for (size_t k = 0; k < layers; ++k) {
        for (size_t pos = 0; pos < side->members.size(); ++pos) {
            const auto& member = side->members[pos];
            if (!member)
                continue;
            const runtime::ValueArray& passives = *member->passiveSkills;
            layers = std::max(layers, passives.size());
            if (passives.size() <= k)
                continue;
            const int32_t skillId = toInt(passives[k]);
            // Row 0 is right because buffs are built for round 0 alone.
            auto cell = getCell(0, team, static_cast<int32_t>(pos));
            Ref<SkillBase> skill = BattleSkillFactory::getSkillType(skillId) == 4
                ? BattleSkillFactory::createSkill(skillId, _battleRes)
                : nullptr;
            // A passive that is no buff, or a fighter without a cell, shows nothing.
            if (!skill || !cell) {
                runtime::trace("[Battle] passive " + std::to_string(skillId) + " of team " + std::to_string(team)
                    + " position " + std::to_string(pos) + " is left out");
                continue;
            }
            skill->setTargetRole(cell);
            skill->setFaceRole(member->face);
            skill->setContainer(_container);
            _skillVec.push_back(skill);
        }
    }
}

// The placeholder carries the action's index and is not of type 4, so the per-action callback gets
// its end like that of a real skill.
void BattleOneRound::queueSkipped(int32_t index, const std::string& why)
{
    runtime::trace("[Battle] round " + std::to_string(_round) + " action " + std::to_string(index) + " plays nothing: " + why);
    auto skipped = runtime::make<SkippedAction>();
    skipped->setIndex(index);
    skipped->setContainer(_container);
    _skillVec.push_back(skipped);
}

// Each action record yields exactly one queue entry, a skill or a placeholder, in record order: if
// the second of three is unusable, indexes 0, 1 and 2 are still reported.
void BattleOneRound::createFightSkills()
{
    const auto& actions = _fightReportRound->fight;
    for (size_t j = 0; j < actions.size(); ++j) {
        const int32_t index = static_cast<int32_t>(j);
        const auto& action = actions[j];
        if (!action) {
            queueSkipped(index, "no action record");
            continue;
        }
        auto skill = BattleSkillFactory::createSkill(action->skill, _battleRes);
        if (!skill) {
            queueSkipped(index, "unknown skill " + std::to_string(action->skill));
            continue;
        }
        auto caster = getCell(_round, action->fromTeam, action->fromPos);
        if (!caster) {
            queueSkipped(index, "no cell for the caster at " + std::to_string(action->fromPos));
            continue;
        }
        skill->setIndex(index);
        skill->setDirection(action->fromTeam == 1 ? base::SkillDirection::LEFT : base::SkillDirection::RIGHT);
        skill->setContainer(_container);
        skill->setTargetRole(caster);
        skill->setFaceRole(getFace(action->fromTeam, action->fromPos));
        const Ref<FightTeam>& targets = action->toTeam == 1 ? _fightReportRound->team1 : _fightReportRound->team2;
        const int32_t memberCount = targets ? static_cast<int32_t>(targets->members.size()) : 0;
        // Type 3 gets one slot per team member and files each hit under the target's position, so
        // a hit on position 4 goes to slot 4. The slots must be made first, since a SkillWrapper
        // drops a hit whose slot lies past the end.
        if (skill->skillType() == 3) {
            skill->initVecEnemy(memberCount);
            for (const auto& entry : action->toList)
                if (entry)
                    skill->addEnemyFaceDamageAt(getFace(action->toTeam, entry->pos), entry->damage, entry->pos, entry->effect);
        } else {
            // Other kinds use just the first target, in slot 0 whatever its position. A skill
            // given up here is already set up but will not be queued, so it is disposed on the
            // spot.
            if (action->toList.empty() || !action->toList.front()) {
                skill->dispose();
                queueSkipped(index, "no target");
                continue;
            }
            const auto& entry = action->toList.front();
            auto target = getCell(_round, action->toTeam, entry->pos);
            if (!target) {
                skill->dispose();
                queueSkipped(index, "no cell for the target at " + std::to_string(entry->pos));
                continue;
            }
            skill->initVecEnemy(1);
            skill->setTargetEnemy(target);
            skill->addEnemyFaceDamageAt(getFace(action->toTeam, entry->pos), entry->damage, 0, entry->effect);
        }
        _skillVec.push_back(skill);
    }
}

// Newest skill first, each caster before its target. The pointers are borrowed and serve for
// comparison.
std::vector<engine::display::DisplayObject*> BattleOneRound::roleCellsInStartedSkills() const
{
    std::vector<engine::display::DisplayObject*> cells;
    for (auto it = _vecStartedSkill.rbegin(); it != _vecStartedSkill.rend(); ++it) {
        cells.push_back((*it)->targetRole().get());
        if ((*it)->targetEnemy())
            cells.push_back((*it)->targetEnemy().get());
    }
    return cells;
}

// Covers skills still in the queue, so it has to be called before the first start(); resources
// shared by several skills are listed repeatedly.
ResNeedList BattleOneRound::resNeedVec() const
{
    ResNeedList list;
    for (const auto& skill : _skillVec)
        for (auto& need : skill->resNeedVec())
            list.push_back(std::move(need));
    return list;
}

// Null when the skill is of another class.
base::SkillBaseSmart* BattleOneRound::castSkillSmart(SkillBase* skill) const { return dynamic_cast<base::SkillBaseSmart*>(skill); }

void BattleOneRound::start(SkillBase* skillBuffEffect)
{
    if (_disposed)
        return;
    // A given skill may lead on only if it is the last one started. One that has just ended is
    // already off the list, which also passes when the list is empty: not found gives -1, and 0 -
    // 1 is -1.
    if (skillBuffEffect) {
        auto found = std::find_if(_vecStartedSkill.begin(), _vecStartedSkill.end(),
            [&](const Ref<SkillBase>& s) { return s.get() == skillBuffEffect; });
        const int64_t at = found == _vecStartedSkill.end() ? -1 : found - _vecStartedSkill.begin();
        if (at != static_cast<int64_t>(_vecStartedSkill.size()) - 1)
            return;
    }
    // The timer repeats, so clearing it here makes it fire once, and a start from elsewhere
    // cancels a pending one.
    stopInterval();
    if (_skillVec.empty()) {
        // A round with nothing to play is over on the next frame, reported once.
        if (!_everStarted && _vecStartedSkill.empty()) {
            _everStarted = true;
            if (auto* juggler = engine::core::Engine::currentJuggler())
                juggler->delayCall(this, &BattleOneRound::allStoppedHandler, 0);
        }
        return;
    }
    _everStarted = true;
    // The skill is on the started list with its stop callback set before it starts, so an end
    // during start() is handled like a later one. The local reference keeps it alive for
    // afterStart even then.
    Ref<SkillBase> skill = _skillVec.front();
    _skillVec.erase(_skillVec.begin());
    skill->setStopFunc(runtime::bind(this, &BattleOneRound::oneSkillStopHandler));
    _vecStartedSkill.push_back(skill);
    skill->start();
    afterStart(*skill);
}

// Chains the next buff only if its fighter is in no running skill. With A1 and B1 playing and A2
// next, no timer is set, and A2 waits until both have ended. A skill that already ended within its
// own start is not chained from, as its stop handler has moved the queue on.
void BattleOneRound::afterStart(SkillBase& skill)
{
    if (skill.skillType() == 4 && !_skillVec.empty() && _skillVec.front()->skillType() == 4 && skill.running()) {
        auto busy = roleCellsInStartedSkills();
        if (std::find(busy.begin(), busy.end(), _skillVec.front()->targetRole().get()) == busy.end())
            startAfter(TIME_GAP_BUFF_SKILL, [this] { start(); });
    }
}

void BattleOneRound::startAfter(double delayMs, std::function<void()> then)
{
    stopInterval();
    _intervalId = runtime::utils::setInterval(this, std::move(then), delayMs);
}

// -1 marks that no timer is set, so repeated calls are harmless.
void BattleOneRound::stopInterval()
{
    if (_intervalId >= 0) {
        runtime::utils::clearInterval(static_cast<uint32_t>(_intervalId));
        _intervalId = -1;
    }
}

// Runs at the end of every started skill; with overlapping buffs only the last to end moves the
// round on.
void BattleOneRound::oneSkillStopHandler(SkillBase* skill)
{
    // The callback below may drop the last outside reference to this round, and the erase may drop
    // the list's reference to the skill; both are held until the handler returns.
    auto self = selfRef();
    Ref<SkillBase> ended;
    auto found = std::find_if(_vecStartedSkill.begin(), _vecStartedSkill.end(), [&](const Ref<SkillBase>& s) { return s.get() == skill; });
    if (found != _vecStartedSkill.end()) {
        ended = *found;
        _vecStartedSkill.erase(found);
    }
    _skillFinishNum += 1;
    // Buffs belong to no action record, so their ends are not reported.
    if (_funcOneFightOver && skill->skillType() != 4)
        _funcOneFightOver(_round, skill->index());
    // Checked after the callback, which may have disposed the round.
    if (_disposed || !_vecStartedSkill.empty())
        return;
    if (!_skillVec.empty())
        start(skill);
    else
        allStoppedHandler();
}

// Calls a copy, because the callback may dispose the round and so clear the member while it is
// executing.
void BattleOneRound::allStoppedHandler()
{
    if (auto func = _overFunc)
        func(_round);
}

// Removes each stop callback before stopping, so neither the action ends nor the round's end is
// reported and no queued skill follows. The loop runs over a copy of the list.
void BattleOneRound::stop()
{
    auto started = _vecStartedSkill;
    for (const auto& skill : started) {
        if (skill->running()) {
            skill->setStopFunc(nullptr);
            skill->stop();
        }
    }
    stopInterval();
}

void BattleOneRound::dispose()
{
    if (_disposed)
        return;
    auto self = selfRef();
    // Set before the skills are disposed, so that an end reported meanwhile cannot start another
    // skill.
    _disposed = true;
    stopInterval();
    // The skills are disposed from local lists, so a callback that touches the members cannot
    // disturb the loops.
    auto queued = std::move(_skillVec);
    auto started = std::move(_vecStartedSkill);
    _skillVec.clear();
    _vecStartedSkill.clear();
    for (const auto& skill : queued)
        skill->dispose();
    for (const auto& skill : started)
        skill->dispose();
    _fightReportRound = nullptr;
    _overFunc = nullptr;
    _funcOneFightOver = nullptr;
    _container = nullptr;
    _uiCells = {};
    _battleRes = nullptr;
}

}
