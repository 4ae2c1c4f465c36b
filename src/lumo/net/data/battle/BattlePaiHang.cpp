#include "lumo/net/data/battle/BattlePaiHang.h"

namespace lumo::net::data::battle {

LUMO_RECORD_TABLE(BattlePaiHang, ProtoObj, players, oldPaihang, newPaihang, paihang)

}
