/*
 * Defines the field table of FuseRes; `role` and `skillInfo` are both created with the record, so
 * tell the outcome by `targetId` and not by which of them exists.
 */
#include "lumo/net/data/player/FuseRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FuseRes, ProtoObj, targetId, soulCount, role, skillInfo)

}
