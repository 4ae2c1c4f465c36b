#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class EquipDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::EquipDataManager";
    std::string className() const override { return NAME; }
    void onStrengthResult(const runtime::Value& record);
    void updateEquipData(const runtime::Value& record);
    void onSellEquip(const runtime::Value& record);
    void onOpenFragmentBag(const runtime::Value& record);
    void onUpdateFragmentInfo(const runtime::Value& record);
    void onReslutJingLIian(const runtime::Value& record);
    void showMergeMV(int32_t equipId);
};

}
