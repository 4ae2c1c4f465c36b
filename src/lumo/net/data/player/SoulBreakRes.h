/*
 * Repeats RoleData's tier and realm fields under the same names, with `role_id` telling which
 * member they belong to. The four attribute records exist from construction and start zeroed, not
 * null.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleAttr.h"

namespace lumo::net::data::player {

// A member's new tier and realm values after a break-through.
class SoulBreakRes : public ProtoObj {
public:
    int32_t role_id = 0;
    int32_t cengci = 0;
    int32_t realm_Num = 0;
    int32_t realm_Lv = 0;
    Ref<RoleAttr> cur_realm = makeRecord<RoleAttr>();
    Ref<RoleAttr> next_realm = makeRecord<RoleAttr>();
    Ref<RoleAttr> grow_realm = makeRecord<RoleAttr>();
    Ref<RoleAttr> limit_realm = makeRecord<RoleAttr>();

    LUMO_RECORD(SoulBreakRes, "lumo.net.data.player")
};

}
