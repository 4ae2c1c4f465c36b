#include "lumo/net/data/banghui/BangWarSimpleInfo.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarSimpleInfo, ProtoObj, bangName, level, rank, round, ling)

}
