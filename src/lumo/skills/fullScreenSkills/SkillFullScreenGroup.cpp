#include "lumo/skills/fullScreenSkills/SkillFullScreenGroup.h"

#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/fullScreenSkills/SkillFullScreenFront.h"
#include "runtime/Bind.h"
#include "toplevel/ScenarioReport.h"

namespace lumo::skills::fullScreenSkills {

SkillFullScreenGroup::SkillFullScreenGroup(int32_t skillId)
    : _skillFullScreenFront(runtime::make<SkillFullScreenFront>())
{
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
    _running = true;
    ScenarioReport::skill(className());
    _skillFullScreenFront->setStopFunc(runtime::bind(this, &SkillFullScreenGroup::frontStopHandler));
    _skillFullScreenFront->start();
}

void SkillFullScreenGroup::frontStopHandler(base::SkillBase*)
{
    // An intro stopped by the composite's own stop starts nothing.
    if (!_running || _stopping)
        return;
    if (!_skill) {
        stop();
        return;
    }
    _skill->setStopFunc(runtime::bind(this, &SkillFullScreenGroup::skillStopHandler));
    _skill->start();
}

void SkillFullScreenGroup::skillStopHandler(base::SkillBase*) { stop(); }

void SkillFullScreenGroup::stop()
{
    auto self = selfRef();
    _stopping = true;
    if (_skill)
        _skill->stop();
    _skillFullScreenFront->stop();
    _stopping = false;
    SkillBase::stop();
}

}
