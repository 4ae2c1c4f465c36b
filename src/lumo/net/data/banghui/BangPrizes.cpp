/*
 * Lists the chest count, the record's single field.
 */
#include "lumo/net/data/banghui/BangPrizes.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangPrizes, ProtoObj, warPrizeCount)

}
