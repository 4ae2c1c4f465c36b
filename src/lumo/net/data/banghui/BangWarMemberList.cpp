#include "lumo/net/data/banghui/BangWarMemberList.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarMemberList, ProtoObj, members)

}
