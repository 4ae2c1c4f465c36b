#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::rendao {

class RenDaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.rendao::RenDaoManager";
    std::string className() const override { return NAME; }
    void onUpdateSpiritInfo(const runtime::Value& record);
};

}
