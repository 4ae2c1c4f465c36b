#include "lumo/net/data/battle/BattleNodePrize.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleNodePrize, ProtoObj, gate, yinbi, yuanbao, items, nodeStars, maxStars)

}
