#include "lumo/ui/displays/skill/SkillInfoPanel.h"

#include "lumo/net/data/player/SkillData.h"

namespace lumo::ui::displays::skill {

void SkillInfoPanel::updateTabenData(const runtime::Value& skills)
{
    if (!_skill || !_skill->uid || !skills.isArray())
        return;
    for (const auto& entry : skills.asArray()) {
        auto skill = entry.as<net::data::player::SkillData>();
        if (skill && skill->uid == _skill->uid) {
            _skill->tuoBen = skill->tuoBen;
            return;
        }
    }
}

}
