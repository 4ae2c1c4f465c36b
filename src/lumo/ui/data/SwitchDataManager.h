#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace lumo::ui::data {

// The client's secret-shop switch, reflected on the home page while it shows.
class SwitchDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::SwitchDataManager";
    std::string className() const override { return NAME; }

    int32_t mystery() const { return _mystery; }
    // 1 shows the home page's secret-shop button, any other value hides it; a home page that
    // is not on the stage does not read it back.
    void setMystery(int32_t value);

private:
    int32_t _mystery = 0;
};

}
