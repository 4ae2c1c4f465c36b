#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/banghui/Banghui.h"

namespace lumo::net::data::banghui {

// A list of guilds.
class BanghuiList : public ProtoObj {
public:
    RecordList<Banghui> banghuis;

    LUMO_RECORD(BanghuiList, "lumo.net.data.banghui")
};

}
