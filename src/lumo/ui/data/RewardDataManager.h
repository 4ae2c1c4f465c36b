#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class RewardDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::RewardDataManager";
    std::string className() const override { return NAME; }
    void onQueryResult(const runtime::Value& record);
    void onUpdateResult(const runtime::Value& record);
    void onGainResult(const runtime::Value& record);
    void onGainNum(const runtime::Value& record);
};

}
