/*
 * Lists the report's fields; challenger and defender are nested records.
 */
#include "lumo/net/data/arena/ReportRecord.h"

namespace lumo::net::data::arena {

LUMO_RECORD_TABLE(ReportRecord, ProtoObj, challenger, defender, rank1, rank2, reportId)

}
