#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class SkillDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::SkillDataManager";
    std::string className() const override { return NAME; }
    void onLevelUp(const runtime::Value& record);
    void onSkillInfo(const runtime::Value& record);
    void onLevelUpProb(const runtime::Value& record);
    void onCanjuanNumChange(int32_t num);
    void updateTaBenData(const runtime::Value& record);
    void updateSuiPianData(const runtime::Value& record);
};

}
