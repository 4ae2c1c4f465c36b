// The field tables of the package's records, in one file: a file per record would cost a
// compiler start for a few fields of table code.
#include "lumo/net/data/huodong/cz/CzHuodongGainRes.h"
#include "lumo/net/data/huodong/cz/CzHuodongQueryRes.h"

namespace lumo::net::data::huodong::cz {

LUMO_RECORD_TABLE(CzHuodongGainRes, ProtoObj, chargeTotal, success, resultGainInfo)

LUMO_RECORD_TABLE(CzHuodongQueryRes, ProtoObj, huoDongId, chargeTotal, resultGainInfo, resource)

}
