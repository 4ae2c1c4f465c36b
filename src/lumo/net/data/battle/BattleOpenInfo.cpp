#include "lumo/net/data/battle/BattleOpenInfo.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleOpenInfo, ProtoObj, enter, gates, stars, paihang)

}
