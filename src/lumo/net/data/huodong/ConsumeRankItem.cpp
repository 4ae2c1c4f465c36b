/*
 * Defines the field table of ConsumeRankItem, the name before its two integers.
 */
#include "lumo/net/data/huodong/ConsumeRankItem.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ConsumeRankItem, ProtoObj, name, vip, consume)

}
