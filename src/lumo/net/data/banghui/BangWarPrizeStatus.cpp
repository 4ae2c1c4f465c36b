#include "lumo/net/data/banghui/BangWarPrizeStatus.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangWarPrizeStatus, ProtoObj, round, prizeGained, time, events)

}
