/*
 * Turns the grade letter into a number before anything is built, since buildNow passes that number
 * on as the grade naming the background.
 */
#include "lumo/ui/components/SkillIcon2.h"

#include "lumo/ui/components/IconKinds.h"

namespace lumo::ui::components {

SkillIcon2::SkillIcon2(Deferred, int32_t skillId, double scaleValue, const std::string& grade)
    : SkillCellBase(skillId, scaleValue), _apt(IconKinds::gradeOfLetter(grade))
{
}

SkillIcon2::SkillIcon2(int32_t skillId, int32_t poolId, double scaleValue, const std::string& grade)
    : SkillIcon2(Deferred {}, skillId, scaleValue, grade)
{
    buildNow(poolId);
}

}
