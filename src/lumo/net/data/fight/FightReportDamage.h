#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::fight {

// One hit; `effect` 0 plain, 1 critical, 2 blocked, 3 dodged.
class FightReportDamage : public ProtoObj {
public:
    int32_t pos = 0;
    int32_t damage = 0;
    int32_t effect = 0;

    LUMO_RECORD(FightReportDamage, "lumo.net.data.fight")
};

}
