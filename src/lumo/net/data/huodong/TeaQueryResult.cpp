/*
 * Defines the field table of TeaQueryResult, six integers in header order.
 */
#include "lumo/net/data/huodong/TeaQueryResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(TeaQueryResult, ProtoObj,
    teaBagCount, teaBagCountToday, chooseCount, drinkCount, yuanbaoCost, pos)

}
