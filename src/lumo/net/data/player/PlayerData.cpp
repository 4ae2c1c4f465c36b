/*
 * Defines the field table of PlayerData, whose five doubles start as NaN while its five integers
 * start at 0.
 */
#include "lumo/net/data/player/PlayerData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(PlayerData, ProtoObj,
    name, yuanbao, yinbi, tili, yuanqi, level, weiwang, vip, yuanbao_charge, vip_levelup_need, ruoqibi)

}
