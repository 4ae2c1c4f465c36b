/*
 * Lists the panel's own fields; its four player lists hold ArenaRecord rows.
 */
#include "lumo/net/data/arena/ArenaPanel.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ArenaPanel, ProtoObj,
    rank, score, challenge, level, open, attrs, showPlayers, enemyPlayers, challengePlayers, weakPlayers)

}
