/*
 * Joins a name banner and an attack found by skill id into one skill. The banner exists from
 * construction on, while the attack may be null, so code here checks the attack but not the
 * banner.
 */
#include "lumo/skills/smartSkills/SkillSmartGroup.h"

#include "lumo/skills/battle/BattleSkillFactory.h"
#include "lumo/skills/smartSkills/SkillSmartFront.h"

namespace lumo::skills::smartSkills {

SkillSmartGroup::SkillSmartGroup(int32_t skillId)
{
    // An unknown id, or a class that is not a SkillBaseSmart, leaves _skill null and the banner
    // with an empty key.
    if (const battle::SkillClass* cls = battle::BattleSkillFactory::getSkillClass(skillId))
        _skill = std::dynamic_pointer_cast<base::SkillBaseSmart>(cls->make());
    _skillSmartFront = runtime::make<SkillSmartFront>(_skill ? _skill->reskey() : std::string());
}

SkillSmartGroup::~SkillSmartGroup() = default;

base::SkillBase* SkillSmartGroup::front() const { return _skillSmartFront.get(); }
base::SkillBase* SkillSmartGroup::inner() const { return _skill.get(); }

void SkillSmartGroup::setLocation(const runtime::geom::Point& value)
{
    SkillBaseSmart::setLocation(value);
    if (_skill)
        _skill->setLocation(value);
    _skillSmartFront->setLocation(value);
}

void SkillSmartGroup::startProcess()
{
    startFront();
}

void SkillSmartGroup::stopProcess()
{
    stopParts();
    // Stopping shows both cells again, whichever part was playing.
    showCell(_targetRole, true);
    showCell(_targetEnemy, true);
}

}
