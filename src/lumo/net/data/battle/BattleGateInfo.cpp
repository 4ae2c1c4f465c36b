#include "lumo/net/data/battle/BattleGateInfo.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattleGateInfo, ProtoObj,
    enter, maxGates, maxStars, currGates, currStars, starsRemain, historyStars, hp, mp, atk, def,
    npclist)

}
