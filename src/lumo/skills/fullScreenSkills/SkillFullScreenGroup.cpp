/*
 * Runs the intro and the wrapped skill as one skill, with start and stop steering the hand-over
 * between them through _running and _stopping.
 */
#include "lumo/skills/fullScreenSkills/SkillFullScreenGroup.h"

#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/fullScreenSkills/SkillFullScreenFront.h"
#include "toplevel/ScenarioReport.h"

namespace lumo::skills::fullScreenSkills {

SkillFullScreenGroup::SkillFullScreenGroup(int32_t skillId)
    : _skillFullScreenFront(runtime::make<SkillFullScreenFront>())
{
    // An id without a class leaves _skill null; inner() then returns null and skillType() falls
    // back to 2.
    if (const battle::SkillClass* cls = battle::BattleSkillFactory::getSkillClass(skillId))
        _skill = cls->make();
}

SkillFullScreenGroup::~SkillFullScreenGroup() = default;

base::SkillBase* SkillFullScreenGroup::front() const { return _skillFullScreenFront.get(); }
base::SkillBase* SkillFullScreenGroup::inner() const { return _skill.get(); }

int32_t SkillFullScreenGroup::skillType() const { return _skill ? _skill->skillType() : 2; }

void SkillFullScreenGroup::start()
{
    if (_running)
        return;
    // Set before startFront because innerMayFollow reads it.
    _running = true;
    ScenarioReport::skill(className());
    startFront();
}

void SkillFullScreenGroup::stop()
{
    // Holds a reference so that the group outlives this call even if an owner lets go of it while
    // the parts stop.
    auto self = selfRef();
    // While this is set innerMayFollow returns false, so stopping the intro cannot set off the
    // inner skill.
    _stopping = true;
    stopParts();
    _stopping = false;
    SkillBase::stop();
}

}
