/*
 * Carries two counts and a soul id, which XuyuanRes repeats after a prayer.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The prayer state.
class XuyuanData : public ProtoObj {
public:
    int32_t freeCount = 0;
    int32_t vipCount = 0;
    int32_t soulId = 0;

    LUMO_RECORD(XuyuanData, "lumo.net.data.huodong")
};

}
