#include "lumo/net/data/battle/BattleNodeBuff.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleNodeBuff, ProtoObj, gates, currStars, starsRemain, hp, mp, atk, def, buff)

}
