#pragma once

#include "lumo/net/data/ProtoObj.h"
#include "lumo/net/data/player/ItemInfo.h"

namespace lumo::net::data::player {

// One owned item instance; skills, equipment and spirit shells extend it.
class ItemData : public ProtoObj {
public:
    int32_t teamMember = 0; // The holding crew member's slot number; -1 when no member holds it.
    int32_t memberPos = 0;
    int32_t role = 0;
    std::optional<std::string> uid; // Names this instance in every request that acts on it.
    int32_t itemid = 0;
    int32_t quantity = 0;
    int32_t shenjia = 0;
    Ref<ItemInfo> extra = makeRecord<ItemInfo>();
    int32_t skillPos = 0; // For an engraving: -1 while it is set into no skill.

    LUMO_RECORD(ItemData, "lumo.net.data.player")
};

}
