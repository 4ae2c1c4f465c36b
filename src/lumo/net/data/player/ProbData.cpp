/*
 * Names the chance and cost fields in ProbData's record table.
 */
#include "lumo/net/data/player/ProbData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(ProbData, ProtoObj, prob, yinbi)

}
