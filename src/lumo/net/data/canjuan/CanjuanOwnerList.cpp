#include "lumo/net/data/canjuan/CanjuanOwnerList.h"

namespace lumo::net::data::canjuan {

LUMO_RECORD_TABLE(CanjuanOwnerList, ProtoObj, owner_list)

}
