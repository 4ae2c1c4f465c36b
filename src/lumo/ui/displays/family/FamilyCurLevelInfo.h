#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace lumo::ui::displays::family {

// The experience and member limit of one guild level, from the guild table's level rows.
class FamilyCurLevelInfo : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family::FamilyCurLevelInfo";
    std::string className() const override { return NAME; }

    int32_t exp = 0;
    int32_t maxMemmber = 0;
};

}
