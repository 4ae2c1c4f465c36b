/*
 * Groups a refresh time with three separately held stake pairs.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"

namespace lumo::net::data::huodong {

// The three stake pairs of the rock-paper-scissors stakes.
class CaiQuanQueryReuslt : public ProtoObj {
public:
    int32_t lastRefreshTime = 0;
    // Each pair starts as its own new record, so the three don't share one object by default.
    Ref<CaiQuanPairData> pair0 = makeRecord<CaiQuanPairData>();
    Ref<CaiQuanPairData> pair1 = makeRecord<CaiQuanPairData>();
    Ref<CaiQuanPairData> pair2 = makeRecord<CaiQuanPairData>();

    LUMO_RECORD(CaiQuanQueryReuslt, "lumo.net.data.huodong")
};

}
