#include "lumo/net/data/canjuan/CanjuanBag.h"

namespace lumo::net::data::canjuan {

LUMO_RECORD_TABLE(CanjuanBag, ProtoObj, skills)

}
