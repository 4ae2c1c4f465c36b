#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class FightDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::FightDataManager";
    std::string className() const override { return NAME; }

    runtime::Value fightPeportData;
    bool replay = false;
};

}
