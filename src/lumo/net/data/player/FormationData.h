#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/RoleAttr.h"

namespace lumo::net::data::player {

// The substitute formation: slots opened, the bonus it gives, one state per slot.
class FormationData : public ProtoObj {
public:
    int32_t open = 0;
    // Untyped: it starts as a RoleAttr that replies fill in place, but takes any value by name.
    Value attr = Value(make<RoleAttr>());
    ValueList formStates = newValueList();

    LUMO_RECORD(FormationData, "lumo.net.data.player")
};

}
