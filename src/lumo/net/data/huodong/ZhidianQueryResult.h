/*
 * Carries the entries as a list of Zhidian records, together with one integer `now`.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/huodong/Zhidian.h"

namespace lumo::net::data::huodong {

// The coaching entries.
class ZhidianQueryResult : public ProtoObj {
public:
    int32_t now = 0;
    RecordList<Zhidian> zhidians;

    LUMO_RECORD(ZhidianQueryResult, "lumo.net.data.huodong")
};

}
