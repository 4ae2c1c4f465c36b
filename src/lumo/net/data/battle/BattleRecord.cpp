#include "lumo/net/data/battle/BattleRecord.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleRecord, ProtoObj, serverid, playerid, level, gates, stars, paihangCount, name)

}
