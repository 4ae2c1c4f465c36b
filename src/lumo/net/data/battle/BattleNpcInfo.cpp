#include "lumo/net/data/battle/BattleNpcInfo.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleNpcInfo, ProtoObj, role_id, vs0, vs1, star)

}
