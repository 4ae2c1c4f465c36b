/*
 * Turns one recorded round into a queue of skills and decides how soon each follows the last. The
 * constructor fills the whole queue at once: the buffs of team1, those of team2, then the recorded
 * actions in order. `afterStart` then looks at the skill at the head of the queue each time one
 * has started and either starts it as well, delays it or leaves it waiting. A passive that can't
 * be played is traced and left out, while an action that can't be played is queued as skipped
 * under its own index.
 */
#include "lumo/ui/displays/family/familyFight/FFBattleOneRound.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "lumo/skills/base/SkillBase.h"
#include "lumo/skills/base/SkillDirection.h"
#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/ui/displays/family/familyFight/FFFightReportRound.h"
#include "runtime/Log.h"

namespace lumo::ui::displays::family::familyFight {

using skills::base::SkillBase;
using skills::battle::BattleSkillFactory;
using runtime::Ref;

namespace {

// Skill kinds as the skill factory and `skillType()` report them.
constexpr int32_t kSmart = 1;
constexpr int32_t kGroup = 3;
constexpr int32_t kBuff = 4;

}

FFBattleOneRound::FFBattleOneRound(int32_t round, Ref<FFFightReportRound> record, OverFunc overFunc,
    Ref<engine::display::DisplayObjectContainer> container, const skills::battle::CellGrid& cells,
    Ref<skills::battle::BattleRes> battleRes)
    : BattleOneRound(round, std::move(overFunc), std::move(container), cells, std::move(battleRes))
    , _fightReportRound(std::move(record))
{
    // The methods called below read the record without testing it, so a round without one stops
    // here with an empty queue.
    if (!_fightReportRound) {
        runtime::trace("[FFBattle] round " + std::to_string(round) + " has no record");
        return;
    }
    // Buffs are queued before the actions, because the queue is played from its front.
    if (_fightReportRound->showBuff) {
        createBuffSkillForTeam(_fightReportRound->team1, 1);
        createBuffSkillForTeam(_fightReportRound->team2, 2);
    }
    createFightSkills();
}

// Reads the record unchecked, so callers must know that it exists. Any side other than 1 means
// team2, and the result may be null.
const Ref<FFFightTeam>& FFBattleOneRound::team(int32_t side) const
{
    return side == 1 ? _fightReportRound->team1 : _fightReportRound->team2;
}

int32_t FFBattleOneRound::getFace(int32_t side, int32_t pos) const
{
    if (!_fightReportRound || !team(side))
        return 0;
    const auto& members = team(side)->members;
    // The negative test comes first, since a cast to size_t would turn -1 into a huge index.
    if (pos < 0 || static_cast<size_t>(pos) >= members.size() || !members[static_cast<size_t>(pos)])
        return 0;
    return members[static_cast<size_t>(pos)]->face;
}

// Passive-skill index first: members A (a1, a2) and B (b1) queue a1, b1, a2.
void FFBattleOneRound::createBuffSkillForTeam(const Ref<FFFightTeam>& side, int32_t sideNo)
{
    if (!side)
        return;
    // Starts at 1 so that the first pass runs. That pass meets each member with passives and
    // raises the limit to the longest list: lengths 2 and 1 raise it to 2, so a second pass
    // follows.
    size_t maxLen = 1;
    for (size_t k = 0; k < maxLen; ++k) {
        for (size_t j = 0; j < side->members.size(); ++j) {
            const auto& member = side->members[j];
            // Members with shorter lists drop out of the later passes, and empty slots are passed
            // over, without shifting the positions of the others.
            if (!member || member->passiveSkills->size() <= k)
                continue;
            maxLen = std::max(maxLen, member->passiveSkills->size());
            const int32_t id = (*member->passiveSkills)[k].toInt32();
            auto cell = getCell(roundIndex(), sideNo, static_cast<int32_t>(j));
            // Only passives of the buff kind become skills; the rest are traced as left out.
            Ref<SkillBase> skill = BattleSkillFactory::getSkillType(id) == kBuff ? BattleSkillFactory::createSkill(id, battleRes()) : nullptr;
            if (!skill || !cell) {
                runtime::trace("[FFBattle] round " + std::to_string(roundIndex()) + " passive " + std::to_string(id) + " of side "
                    + std::to_string(sideNo) + " position " + std::to_string(j) + " is left out");
                continue;
            }
            // A buff plays on its owner, so both the target cell and the face are the member's
            // own.
            skill->setTargetRole(cell);
            skill->setFaceRole(member->face);
            skill->setContainer(container());
            queue(skill);
        }
    }
}

void FFBattleOneRound::createFightSkills()
{
    const auto& actions = _fightReportRound->fight;
    for (size_t i = 0; i < actions.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        const auto& action = actions[i];
        if (!action) {
            // The skipped entry keeps the action's index, so the numbering of the queue still
            // matches the record.
            queueSkipped(index, "no action record");
            continue;
        }
        auto skill = BattleSkillFactory::createSkill(action->skill, battleRes());
        if (!skill) {
            queueSkipped(index, "unknown skill " + std::to_string(action->skill));
            continue;
        }
        auto actor = getCell(roundIndex(), action->fromTeam, action->fromPos);
        if (!actor) {
            // The skill already exists but won't be queued, so it is disposed of here.
            skill->dispose();
            queueSkipped(index, "no cell for the actor at " + std::to_string(action->fromPos));
            continue;
        }
        // The page uses this number to find the action in the record again when the skill is over.
        skill->setIndex(index);
        skill->setDirection(action->fromTeam == 1 ? skills::base::SkillDirection::LEFT : skills::base::SkillDirection::RIGHT);
        skill->setContainer(container());
        skill->setTargetRole(actor);
        skill->setFaceRole(getFace(action->fromTeam, action->fromPos));
        // Null when the record has no such team; the group branch then prepares for no enemies.
        const auto& hit = team(action->toTeam);
        if (skill->skillType() == kGroup) {
            // Sized for the whole team, not just for those hit, because entries are stored by
            // position: with five members and one hit at position 3, slot 3 of 5 is filled.
            skill->initVecEnemy(hit ? static_cast<int32_t>(hit->members.size()) : 0);
            for (const auto& entry : action->toList)
                if (entry)
                    skill->addEnemyFaceDamageAt(getFace(action->toTeam, entry->pos), entry->damage, entry->pos, entry->effect);
        } else {
            // The animation aims at the opponent facing the actor, whatever position is hit; an
            // actor in a row the other side no longer fills aims at the fighter it hits instead
            // of playing nothing.
            const auto& first = action->toList.empty() ? nullptr : action->toList.front();
            // An actor at position 2 who hits position 0 aims at cell 2 of the other side, and at
            // cell 0 only if there is no cell 2.
            auto facing = getCell(roundIndex(), action->toTeam, action->fromPos);
            if (!facing && first)
                facing = getCell(roundIndex(), action->toTeam, first->pos);
            if (!first || !facing) {
                skill->dispose();
                queueSkipped(index, first ? "no cell for the hit at " + std::to_string(first->pos) : "no hit");
                continue;
            }
            // A single target needs one slot, so its hit goes in at 0 whatever its position. The
            // face still comes from the fighter really hit, even when the animation aims at
            // another cell.
            skill->initVecEnemy(1);
            skill->setTargetEnemy(facing);
            skill->addEnemyFaceDamageAt(getFace(action->toTeam, first->pos), first->damage, 0, first->effect);
        }
        queue(skill);
    }
}

void FFBattleOneRound::afterStart(SkillBase& skill)
{
    const int32_t kind = skill.skillType();
    // A skill of any other kind starts nothing after itself here, which keeps a group skill from
    // being overlapped.
    if ((kind != kBuff && kind != kSmart) || queued().empty())
        return;
    SkillBase& next = *queued().front();
    if (next.skillType() == kBuff) {
        // The next buff overlaps the running skills only if its target cell isn't in use by one of
        // them; otherwise nothing is scheduled here.
        auto busy = roleCellsInStartedSkills();
        if (std::find(busy.begin(), busy.end(), next.targetRole().get()) == busy.end())
            startAfter(TIME_GAP_BUFF_SKILL, [this] { start(); });
    } else if (next.skillType() == kSmart) {
        // The flag is never reset, so the long wait comes at most once a round. For buff, plain,
        // plain, the first plain attack starts after 2000 ms and the second right along with it.
        if (!_waitTime && kind != kSmart) {
            _waitTime = true;
            startAfter(TIME_GAP_SMART_SKILL, [this] { waitingFun(); });
        } else {
            start();
        }
    }
}

}
