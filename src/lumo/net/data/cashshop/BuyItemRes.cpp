#include "lumo/net/data/cashshop/BuyItemRes.h"

namespace lumo::net::data::cashshop {

LUMO_RECORD_TABLE(BuyItemRes, ProtoObj, sn, count, itemid)

}
