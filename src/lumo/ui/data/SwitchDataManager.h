#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class SwitchDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::SwitchDataManager";
    std::string className() const override { return NAME; }

};

}
