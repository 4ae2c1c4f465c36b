// The field tables of the package's records, in one file.
#include "lumo/idea/fb/protocol/FBData.h"
#include "lumo/idea/fb/protocol/FBInfo.h"
#include "lumo/idea/fb/protocol/FBSubChapter.h"
#include "lumo/idea/fb/protocol/FBSubData.h"
#include "lumo/idea/fb/protocol/FBSubMission.h"
#include "lumo/idea/fb/protocol/FBTimesRes.h"

namespace lumo::idea::fb::protocol {

using net::data::ProtoObj;

// Each row names the record, its base and the members in its table. FBInfo lists id, free,
// reTimes, a and re, as its header declares them; a member left out here is not in the table.
LUMO_RECORD_TABLE(FBInfo, ProtoObj, id, free, reTimes, a, re)

LUMO_RECORD_TABLE(FBData, ProtoObj, count, fbs)

LUMO_RECORD_TABLE(FBSubMission, ProtoObj, chapter, mission, star, refreshCount, challenge)

LUMO_RECORD_TABLE(FBSubChapter, ProtoObj, chapter, missions)

LUMO_RECORD_TABLE(FBSubData, ProtoObj, chapters, cd, id)

LUMO_RECORD_TABLE(FBTimesRes, ProtoObj)

}
