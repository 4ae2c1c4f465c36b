#include "lumo/net/data/battle/BattleYestodayBuff.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleYestodayBuff, ProtoObj, yestodayStars, buffValue)

}
