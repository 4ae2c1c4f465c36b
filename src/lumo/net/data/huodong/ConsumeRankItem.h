/*
 * Describes one row.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// One spending ranking row.
class ConsumeRankItem : public ProtoObj {
public:
    // Has no value until set, unlike an empty string, so check before reading.
    std::optional<std::string> name;
    int32_t vip = 0;
    int32_t consume = 0;

    LUMO_RECORD(ConsumeRankItem, "lumo.net.data.huodong")
};

}
