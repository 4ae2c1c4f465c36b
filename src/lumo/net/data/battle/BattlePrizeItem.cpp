#include "lumo/net/data/battle/BattlePrizeItem.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattlePrizeItem, ProtoObj, itemid, quantity)

}
