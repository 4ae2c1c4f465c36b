#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::components {

// The chosen equipment as the gem inlay and the forging pages show it: which piece, who
// wears it, its strengthening and its attribute, and the gems set in it.
class ChosenEquip : public runtime::Object {
public:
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
};

}
