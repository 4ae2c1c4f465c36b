#include "lumo/ui/components/SkillIcon.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/components/CellParts.h"

namespace lumo::ui::components {

using lumo::common::Constants;

SkillIcon::SkillIcon(int32_t skillId, int32_t poolId, double scaleValue) : SkillCellBase(skillId, scaleValue)
{
    runtime::Value record = lumo::common::dat::DatTool::getDatObj("Skill", runtime::Value(skillId));
    if (!record.isNullish())
        build(poolId, record["aptitude"].toInt32());
}

void SkillIcon::addKeyingIcon()
{
    cellparts::drop(_keyingIcon);
    if (!(_keyingIcon = cellparts::icon("keying_icon")))
        return;
    _keyingIcon->setScale(Constants::uiScale());
    _keyingIcon->setMx(-6);
    _keyingIcon->setMy(-6);
    addChild(_keyingIcon);
    flattenCell();
}

void SkillIcon::removeKeyingIcon()
{
    cellparts::drop(_keyingIcon);
    flattenCell();
}

void SkillIcon::dispose()
{
    SkillCellBase::dispose();
    _keyingIcon = nullptr;
}

}
