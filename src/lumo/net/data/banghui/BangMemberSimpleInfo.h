/*
 * Holds one member row; both ranks are integers starting at 0, unlike the arena records' NaN
 * ranks.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::banghui {

// One member of another guild.
class BangMemberSimpleInfo : public ProtoObj {
public:
    std::optional<std::string> name;
    int32_t rank = 0;
    int32_t level = 0;
    int32_t arena_rank = 0;

    LUMO_RECORD(BangMemberSimpleInfo, "lumo.net.data.banghui")
};

}
