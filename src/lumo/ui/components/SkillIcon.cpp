#include "lumo/ui/components/SkillIcon.h"

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/CellParts.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Elements.h"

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
    layout::drop(_keyingIcon);
    if (!(_keyingIcon = layout::image(GameUI::atlas_icon, "keying_icon")))
        return;
    _keyingIcon->setScale(Constants::uiScale());
    _keyingIcon->setMx(-6);
    _keyingIcon->setMy(-6);
    addChild(_keyingIcon);
    flattenCell();
}

void SkillIcon::removeKeyingIcon()
{
    layout::drop(_keyingIcon);
    flattenCell();
}

void SkillIcon::dispose()
{
    SkillCellBase::dispose();
    _keyingIcon = nullptr;
}

}
