/*
 * Defines the field table of ConsumeHuodongItem, with the prize list last.
 */
#include "lumo/net/data/huodong/ConsumeHuodongItem.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(ConsumeHuodongItem, ProtoObj, amount, fetched, prizes)

}
