#include "lumo/net/data/banghui/BanghuiList.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BanghuiList, ProtoObj, banghuis)

}
