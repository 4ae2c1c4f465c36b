/*
 * Defines the field table of MissionRes: four integers and a list of RoleExpGain.
 */
#include "lumo/net/data/player/MissionRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(MissionRes, ProtoObj, weiwang, yinbi, expGains, itemid, quantity)

}
