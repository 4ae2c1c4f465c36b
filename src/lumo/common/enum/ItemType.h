#pragma once

#include <cstdint>

namespace lumo::common::enum_ {

// Item kinds follow from the item id: its millions part names the kind.
class ItemType {
public:
    static bool isItemASkill(int32_t id);
    static bool isItemAEquip(int32_t id);
    // Dynamic gift packs: 23030000 to 23039999.
    static bool isDongTaiLiBao(int32_t id);
};

}
