#include "lumo/net/data/banghui/BangWarRankList.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarRankList, ProtoObj, top, mybang, myrank, myround)

}
