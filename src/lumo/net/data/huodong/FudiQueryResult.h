/*
 * Keeps the digs used (`gains`) apart from the site descriptions (`fudis`); an entry of the first
 * names its site by `fudiId`.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/FudiGainInfo.h"
#include "lumo/net/data/huodong/FudisInfo.h"

namespace lumo::net::data::huodong {

// The archaeology dig state.
class FudiQueryResult : public ProtoObj {
public:
    int32_t now = 0;
    int32_t left = 0;
    RecordList<FudiGainInfo> gains;
    RecordList<FudisInfo> fudis;
    std::optional<std::string> huodongId;

    LUMO_RECORD(FudiQueryResult, "lumo.net.data.huodong")
};

}
