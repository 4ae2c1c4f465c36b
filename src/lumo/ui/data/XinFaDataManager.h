#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class XinFaDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::XinFaDataManager";
    std::string className() const override { return NAME; }
    void onJueInfoList(const runtime::Value& record);
    void onUpgradeJue(const runtime::Value& record);
};

}
