#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class CzylDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CzylDataManager";
    std::string className() const override { return NAME; }
    void requestOpenCZYLWindow(bool isQueryResource);
    void receiveCZYLResult(const runtime::Value& record);
    void receiveCZYLGainResult(const runtime::Value& record);
    bool czylOpen = false;
};

}
