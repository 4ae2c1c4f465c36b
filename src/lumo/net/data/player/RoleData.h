/*
 * Describes one crew member: progress numbers, attribute sets and realm state. SoulBreakRes
 * repeats the tier and realm fields by name, so a field renamed here no longer matches there.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleAttr.h"

namespace lumo::net::data::player {

// One crew member.
class RoleData : public ProtoObj {
public:
    int32_t role_id = 0;
    // Level 30 makes totalPotentialOfTea() return 60; nothing is cached, so a new level shows on
    // the next read.
    int32_t level = 0;
    int32_t skill_level = 0;
    int32_t exp = 0;
    int32_t potential = 0;
    int32_t shenjia = 0;
    int32_t cengci = 0; // Break-through tier reached with the member's own souls.
    int32_t potentialOfTea = 0;
    // Nested records are created with the member, so they start as zeroed attributes, not null.
    Ref<RoleAttr> train_attr = makeRecord<RoleAttr>();
    Ref<RoleAttr> total_attr = makeRecord<RoleAttr>();
    int32_t biguan_level = 0;
    int32_t realm_Num = 0;
    int32_t realm_Lv = 0;
    int32_t isRealm = 0;
    Ref<RoleAttr> cur_realm = makeRecord<RoleAttr>();
    Ref<RoleAttr> next_realm = makeRecord<RoleAttr>();
    Ref<RoleAttr> grow_realm = makeRecord<RoleAttr>();
    Ref<RoleAttr> limit_realm = makeRecord<RoleAttr>();
    int32_t isRealmBtnStatus = 0;

    // The most potential the feast can give; follows `level`.
    int32_t totalPotentialOfTea() const { return 2 * level; }

    // These three stand where sibling records use LUMO_RECORD.
    std::string className() const override { return "lumo.net.data.player::RoleData"; }
    static const RecordTable& staticRecordTable();
    const RecordTable& recordTable() const override { return staticRecordTable(); }
};

}
