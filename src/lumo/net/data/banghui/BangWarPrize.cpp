#include "lumo/net/data/banghui/BangWarPrize.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarPrize, ProtoObj, total, gain, yinbi, itemCount)

}
