#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// The player's account-level values; player-state updates change it in place.
class PlayerData : public ProtoObj {
public:
    std::optional<std::string> name;
    double yuanbao = NaN;
    double yinbi = NaN;
    int32_t tili = 0;
    int32_t yuanqi = 0;
    int32_t level = 0;
    double weiwang = NaN;
    int32_t vip = 0;
    double yuanbao_charge = NaN;
    double vip_levelup_need = NaN;
    int32_t ruoqibi = 0;

    LUMO_RECORD(PlayerData, "lumo.net.data.player")
};

}
