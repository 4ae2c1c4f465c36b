#include "lumo/net/data/banghui/BanghuiDetail.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BanghuiDetail, ProtoObj, banghui, members)

}
