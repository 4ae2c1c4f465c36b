#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class ChongZhiPaiHangDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::ChongZhiPaiHangDataManager";
    std::string className() const override { return NAME; }
    void requestState();
    int32_t available = 0;
    std::string url;
};

}
