#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class CashShopDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CashShopDataManager";
    std::string className() const override { return NAME; }
    void onRecruitCooldown(const runtime::Value& record);
    void onRoleRecruit(const runtime::Value& record);
    void onBuyItem(const runtime::Value& record);
    void onQueryVipLibaoResult(const runtime::Value& record);
    void onBuyVipLibaoResult(const runtime::Value& record);
};

}
