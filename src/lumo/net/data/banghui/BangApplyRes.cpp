/*
 * Lists the guild id and its applied value, an integer rather than a bool.
 */
#include "lumo/net/data/banghui/BangApplyRes.h"

namespace lumo::net::data::banghui {

LUMO_RECORD_TABLE(BangApplyRes, ProtoObj, banghuiId, applied)

}
