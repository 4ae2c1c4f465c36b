/*
 * Carries the three fields of XuyuanData again, followed by two integers for the prayer itself.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"

namespace lumo::net::data::huodong {

// The result of a prayer.
class XuyuanRes : public ProtoObj {
public:
    int32_t freeCount = 0;
    int32_t vipCount = 0;
    int32_t soulId = 0;
    int32_t souleGet = 0;
    int32_t count = 0;

    LUMO_RECORD(XuyuanRes, "lumo.net.data.huodong")
};

}
