#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// The outcome of a duel for the player; throws are 1 rock, 2 scissors, 3 paper.
class BangCaiquanResult : public ProtoObj {
public:
    int32_t win = 0;
    std::optional<std::string> attacker;
    int32_t prizeType = 0;
    int32_t my_chuquan = 0;
    int32_t other_chuquan = 0;

    LUMO_RECORD(BangCaiquanResult, "lumo.net.data.banghui")
};

}
