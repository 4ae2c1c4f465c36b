#include "lumo/net/data/banghui/BanghuiMemberList.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BanghuiMemberList, ProtoObj, myrank, members)

}
