#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class BagDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::BagDataManager";
    std::string className() const override { return NAME; }
    void requestOpenBag();
    void onOpenBag(const runtime::Value& record);
    void onItemUpdate(const runtime::Value& record);
    void onOpenLibao(const runtime::Value& record);
    void onOpenBoxes(const runtime::Value& record);
    void onUseExpCardRes(const runtime::Value& record);
};

}
