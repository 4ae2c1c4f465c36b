/*
 * Defines the field table of ZhidianQueryResult: a time, then the entries.
 */
#include "lumo/net/data/huodong/ZhidianQueryResult.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ZhidianQueryResult, ProtoObj, now, zhidians)

}
