#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleData.h"

namespace lumo::ui::data::rows {

// A row of the crew choice lists (the crew outside the line-up, the wish list) and of the soul
// list, which the same head tiles show: the member or soul with what its "Role" record adds.
// Members are named as the rows' keys, so a page that still reads a row by name finds the same
// fields; a crew row leaves the soul fields at their start values, and a soul row the crew's.
class CrewRow : public net::data::ProtoObj {
public:
    int32_t role_id = 0;
    runtime::Value name;
    int32_t poolid = 0;
    // The record's grade: a number for most roles.
    runtime::Value quality;
    runtime::Value atlas;
    bool isSoul = false;

    int32_t exp = 0;
    int32_t level = 0;
    int32_t price = 0;
    runtime::Ref<net::data::player::RoleData> content;
    int32_t cengci = 0;
    bool inTeam = false;
    // The wish list marks the member it prays for, and whether it can pray for one at all
    // (undefined: nothing said).
    bool selected = false;
    runtime::Value enableXuYuan;

    int32_t soul_id = 0;
    // Souls held (undefined on a crew row); the aura window marks a used-up row by it.
    runtime::Value count;
    // The member the soul belongs to, when owned.
    runtime::Ref<net::data::player::RoleData> role;
    int32_t has = 0;
    double leftCount = 0;

    LUMO_RECORD(CrewRow, "lumo.ui.data.rows")
};

}
