/*
 * Defines the field table of InvPrizeItem, with the prize list last.
 */
#include "lumo/net/data/huodong/InvPrizeItem.h"

namespace lumo::net::data::huodong {

LUMO_RECORD_TABLE(InvPrizeItem, ProtoObj, tasknum, tasklevel, complete, fetched, prizes)

}
