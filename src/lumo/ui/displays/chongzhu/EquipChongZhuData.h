#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::chongzhu {

// The forging page's view of the chosen equipment.
class EquipChongZhuData : public runtime::Object {
public:
    std::string className() const override { return "lumo.ui.displays.chongzhu::EquipChongZhuData"; }
    int32_t equipid = 0;
    std::string equipName;
    int32_t pinJi = 0;
    std::string uid;
    int32_t teamMember = 0;
    int32_t memberPos = 0;
    int32_t qianhuaLevel = 0;
    int32_t attr = 0;
    std::string attrType;
    runtime::Value stones = runtime::Value::newArray();
    runtime::Value recasts = runtime::Value::newArray();
};

}
