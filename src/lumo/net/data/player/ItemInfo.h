#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/SimpleItemData.h"

namespace lumo::net::data::player {

// The server's description of an item; `items` is what a dynamic gift pack holds.
class ItemInfo : public ProtoObj {
public:
    std::optional<std::string> name;
    std::optional<std::string> desc;
    std::optional<std::string> icon;
    RecordList<SimpleItemData> items;

    LUMO_RECORD(ItemInfo, "lumo.net.data.player")
};

}
