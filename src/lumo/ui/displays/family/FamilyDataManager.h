#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::family {

class FamilyDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyDataManager";
    std::string className() const override { return NAME; }

};

}
