/*
 * Defines the field table of DailyLoginRes, whose single entry is a ValueList rather than a list
 * of records.
 */
#include "lumo/net/data/player/DailyLoginRes.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(DailyLoginRes, ProtoObj, loginStat)

}
