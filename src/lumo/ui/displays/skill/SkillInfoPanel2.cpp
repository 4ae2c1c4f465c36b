/*
 * Shows a skill's details with a fragment section: the base panel is built first, then
 * buildFragmentPart adds to it from _data. The base is told to ask for the bag if the caller
 * insists or the openXBD switch is on.
 */
#include "lumo/ui/displays/skill/SkillInfoPanel2.h"

#include "lumo/game/GlobalVars.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/player/SkillData.h"

namespace lumo::ui::displays::skill {

namespace {

bool engravingSwitch()
{
    return game::GlobalVars::setting && game::GlobalVars::setting->openXBD;
}

}

SkillInfoPanel2::SkillInfoPanel2(runtime::Ref<net::data::player::SkillData> skill, int32_t index, std::string title,
    runtime::Value data, bool askBagAnyway)
    : SkillInfoPanel(FragmentPanel {}, std::move(skill), index, std::move(title), askBagAnyway || engravingSwitch())
    , _data(std::move(data))
{
}

void SkillInfoPanel2::initialize()
{
    addAtlas("ui_icon_canjuan_2");
    SkillInfoPanel::initialize();
}

void SkillInfoPanel2::configUI()
{
    SkillInfoPanel::configUI();
    buildFragmentPart(_data);
}

}
