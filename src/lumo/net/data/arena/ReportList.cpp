/*
 * Lists one field, the list of ReportRecord rows.
 */
#include "lumo/net/data/arena/ReportList.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ReportList, ProtoObj, reports)

}
