#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace lumo::ui::displays::chongzhiyouli {

// One prize of a rebate row: "yuanBao" is gold, "yinBi" silver, anything else an item.
class CZYLItemInfo : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhiyouli::CZYLItemInfo";
    std::string className() const override { return NAME; }

    // The item id a prize window shows: -1 for gold, -2 for silver.
    int32_t shownItemId() const { return type == "yuanBao" ? -1 : type == "yinBi" ? -2 : id; }

    int32_t count = 0;
    int32_t id = 0;
    int32_t level = 0;
    std::string type;
};

}
