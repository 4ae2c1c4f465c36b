#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class InfoPopDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::InfoPopDataManager";
    std::string className() const override { return NAME; }
    void onTiliRecoverRes(const runtime::Value& record);
};

}
