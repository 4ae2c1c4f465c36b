// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaFightResult.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaPrize.h"
#include "lumo/net/data/arena/ArenaRecord.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/Attributes.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/net/data/arena/ReportRecord.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"

namespace lumo::net::data::arena {

// Each table here names the record, its direct base and then all the fields its header declares,
// in the header's order. Keeping that match means a new member needs its name here as well as its
// declaration: a fourth field in ArenaPrize, for example, goes after prizeId, itemId and
// itemCount. The elements of ArenaPanel's player lists and of ReportList are records themselves,
// so their fields are named in the ArenaRecord and ReportRecord tables.
LUMO_RECORD_TABLE(ArenaChallenge, ProtoObj, remainCount)

LUMO_RECORD_TABLE(ArenaFightResult, ProtoObj, win, challenge, rank)

LUMO_RECORD_TABLE(ArenaPanel, ProtoObj,
    rank, score, challenge, level, open, attrs, showPlayers, enemyPlayers, challengePlayers, weakPlayers)

LUMO_RECORD_TABLE(ArenaPrize, ProtoObj, prizeId, itemId, itemCount)

LUMO_RECORD_TABLE(ArenaRecord, ProtoObj, serverid, playerid, name, level, rank, faces, attrs, enemy, mobid)

LUMO_RECORD_TABLE(ArenaScore, ProtoObj, challenge, score, kuafuScore, rank, remain, gainedPrize)

LUMO_RECORD_TABLE(Attributes, ProtoObj, hp, mp, atk, def, left)

LUMO_RECORD_TABLE(BuyYiZhiRes, ProtoObj, total, used)

LUMO_RECORD_TABLE(ReportList, ProtoObj, reports)

LUMO_RECORD_TABLE(ReportRecord, ProtoObj, challenger, defender, rank1, rank2, reportId)

LUMO_RECORD_TABLE(WorldPrizeRes, ProtoObj, itemid, count, kuafuScore)

}
