#include "lumo/net/data/canjuan/CanjuanMergeRes.h"

namespace lumo::net::data::canjuan {

LUMO_RECORD_TABLE(CanjuanMergeRes, ProtoObj, skill_id)

}
