/*
 * Defines the field table of FormationData; `attr` is listed like the other fields although it is
 * a Value that starts out holding a RoleAttr.
 */
#include "lumo/net/data/player/FormationData.h"

namespace lumo::net::data::player {

LUMO_RECORD_TABLE(FormationData, ProtoObj, open, attr, formStates)

}
