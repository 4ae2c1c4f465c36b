#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/EquipData.h"

namespace lumo::ui::data::rows {

// A row of the equipment lists (bag, choice, sale): the owned piece with what its table record
// and its wearer add. Members are named as the rows' keys, so a page that still reads a row by
// name finds the same fields; the bag list alone fills the fields after `equip_id`.
class EquipRow : public net::data::ProtoObj {
public:
    runtime::Value name;
    int32_t level = 0;
    int32_t price = 0;
    // A number for most pieces, a letter for some table records.
    runtime::Value apt;
    double attr = 0;
    // "attack", "define" or "hp"; none for any other kind.
    std::optional<std::string> attrType;
    int32_t poolid = 0;
    std::optional<std::string> uid;
    int32_t teamMember = -1;
    int32_t memberPos = 0;
    int32_t jingLianLevel = 0;
    std::optional<std::string> teamMemberName;
    runtime::Ref<net::data::player::EquipData> content;
    int32_t equip_id = 0;

    net::data::ValueList stones;
    int32_t currJingLianValue = 0;
    net::data::RecordList<net::data::player::RecastData> recasts;
    // Which operation tab the bag list was made for.
    int32_t index = 0;
    bool itemSelected = false;

    LUMO_RECORD(EquipRow, "lumo.ui.data.rows")
};

}
