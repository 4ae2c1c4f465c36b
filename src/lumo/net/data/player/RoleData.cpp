/*
 * Builds RoleData's record table by hand: stored fields first, then one computed property.
 */
#include "lumo/net/data/player/RoleData.h"

namespace lumo::net::data::player {

const RecordTable& RoleData::staticRecordTable()
{
    // A function-local static is built once, on the first call, and later calls return that same
    // table.
    static const RecordTable table(&ProtoObj::staticRecordTable(), &createRecord<RoleData>,
        { LUMO_RECORD_FIELDS(RoleData, role_id, level, skill_level, exp, potential, shenjia, cengci, potentialOfTea,
            train_attr, total_attr, biguan_level, realm_Num, realm_Lv, isRealm, cur_realm, next_realm, grow_realm,
            limit_realm, isRealmBtnStatus) },
        { runtime::property<&RoleData::totalPotentialOfTea>("totalPotentialOfTea") });
    return table;
}

}
