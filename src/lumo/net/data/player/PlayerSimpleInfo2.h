/*
 * Carries the same identity fields as PlayerSimpleInfo plus `canjuan_id`; `name` and `faces` start
 * unset, which differs from empty.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::player {

// One owner of a wanted skill fragment.
class PlayerSimpleInfo2 : public ProtoObj {
public:
    int32_t sid = 0;
    int32_t pid = 0;
    std::optional<std::string> name;
    int32_t level = 0;
    std::optional<std::string> faces;
    int32_t canjuan_id = 0;

    LUMO_RECORD(PlayerSimpleInfo2, "lumo.net.data.player")
};

}
