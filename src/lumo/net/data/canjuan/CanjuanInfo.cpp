#include "lumo/net/data/canjuan/CanjuanInfo.h"

namespace lumo::net::data::canjuan {

LUMO_RECORD_TABLE(CanjuanInfo, ProtoObj, id, count)

}
