#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SkillData.h"

namespace lumo::ui::data::rows {

// A row of the skill lists (bag, choice, comprehension material): the owned skill with what
// its table record and its wearer add. Members are named as the rows' keys, so a page that
// still reads a row by name finds the same fields.
class SkillRow : public net::data::ProtoObj {
public:
    int32_t skill_id = 0;
    runtime::Value name;
    int32_t level = 0;
    int32_t price = 0;
    runtime::Ref<net::data::player::SkillData> content;
    // A number for most skills, a letter for some table records.
    runtime::Value apt;
    // The attribute icon's name; none for an attribute skill of no known attribute.
    std::optional<std::string> skillType;
    std::optional<std::string> skillTypeName;
    // The effect: a number, or a text for a skill on the whole crew.
    runtime::Value attr;
    int32_t poolid = 0;
    std::optional<std::string> uid;
    int32_t teamMember = -1;
    int32_t memberPos = 0;
    std::optional<std::string> teamMemberName;

    LUMO_RECORD(SkillRow, "lumo.ui.data.rows")
};

}
