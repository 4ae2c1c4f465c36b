/*
 * Lists the fields of the rows BangWarInfo keeps in joiners.
 */
#include "lumo/net/data/banghui/BangMemberLing.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangMemberLing, ProtoObj, name, level, ling)

}
