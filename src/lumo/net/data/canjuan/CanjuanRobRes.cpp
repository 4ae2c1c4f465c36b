#include "lumo/net/data/canjuan/CanjuanRobRes.h"

namespace lumo::net::data::canjuan {

LUMO_RECORD_TABLE(CanjuanRobRes, ProtoObj, win, canjuan_id)

}
