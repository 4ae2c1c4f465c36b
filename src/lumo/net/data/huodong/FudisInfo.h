/*
 * Describes one site: its id and optional name, the prizes it can yield, a limit and two required
 * amounts.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/FudiItemsInfo.h"

namespace lumo::net::data::huodong {

// One dig site.
class FudisInfo : public ProtoObj {
public:
    int32_t id = 0;
    RecordList<FudiItemsInfo> items;
    int32_t limit = 0;
    std::optional<std::string> name;
    int32_t reqYinbi = 0;
    int32_t reqYuanbao = 0;

    LUMO_RECORD(FudisInfo, "lumo.net.data.huodong")
};

}
