#include "lumo/net/data/battle/BattlePaihangPrize.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattlePaihangPrize, ProtoObj, yinbi, yuanbao, memberSize, rank)

}
