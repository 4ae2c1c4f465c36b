#include "lumo/net/data/battle/BattleResult.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleResult, ProtoObj, gate, star)

}
