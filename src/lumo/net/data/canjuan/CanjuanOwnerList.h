#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/PlayerSimpleInfo2.h"

namespace lumo::net::data::canjuan {

// Players who own a wanted fragment.
class CanjuanOwnerList : public ProtoObj {
public:
    RecordList<player::PlayerSimpleInfo2> owner_list;

    LUMO_RECORD(CanjuanOwnerList, "lumo.net.data.canjuan")
};

}
