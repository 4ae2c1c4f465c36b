/*
 * Wraps the report rows in a record of their own, with no other field beside them.
 */
#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/arena/ReportRecord.h"

namespace lumo::net::data::arena {

// The cross-server fight reports.
class ReportList : public ProtoObj {
public:
    RecordList<ReportRecord> reports;

    LUMO_RECORD(ReportList, "lumo.net.data.arena")
};

}
