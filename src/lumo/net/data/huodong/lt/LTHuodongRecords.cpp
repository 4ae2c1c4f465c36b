// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongItem.h"
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"
#include "lumo/net/data/huodong/lt/LTHuodongRes.h"

namespace lumo::net::data::huodong::lt {

LUMO_RECORD_TABLE(LTHuodongData, ProtoObj, id, title, desc, priority, remainTime, prizes, prizeNum, msg)

LUMO_RECORD_TABLE(LTHuodongGainRes, ProtoObj, id, ret, result, index, prizes)

LUMO_RECORD_TABLE(LTHuodongItem, ProtoObj, itemId, num, extra)

LUMO_RECORD_TABLE(LTHuodongPrizes, ProtoObj, index, prizeType, state, canGainNum, prize, cost, desc)

LUMO_RECORD_TABLE(LTHuodongRes, ProtoObj, huodongs)

}
