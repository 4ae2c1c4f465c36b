#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class QiYuDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::QiYuDataManager";
    std::string className() const override { return NAME; }
    void onXuyuanResult(const runtime::Value& record);
    void onCanBaiQueryResult(const runtime::Value& record);
    void onCanBaiSignResult(const runtime::Value& record);
    void onQueryResult(const runtime::Value& record);
    void onGainResult(const runtime::Value& record);
    void onLoginGains();
    void onLevelPrizeQueryResult(const runtime::Value& record);
    void onLevelPrizeGainResult(const runtime::Value& record);
};

}
