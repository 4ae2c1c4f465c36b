// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/net/data/mystery/MysteryGoodItem.h"

namespace lumo::net::data::mystery {

LUMO_RECORD_TABLE(MysteryData, ProtoObj, freeNum, yuanBaoNum, nextFreeTime, constYuanbao, goods)

LUMO_RECORD_TABLE(MysteryGoodItem, ProtoObj, id, state, itemId, num, costId, costNum, extra)

}
