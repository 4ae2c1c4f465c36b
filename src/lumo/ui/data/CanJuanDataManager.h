#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class CanJuanDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CanJuanDataManager";
    std::string className() const override { return NAME; }
    void onCanjuanList(const runtime::Value& record);
    void onCanjuanOwnerList(const runtime::Value& record);
    void onCanjuanMergeRes(const runtime::Value& record);
    void onCanjuanRobberyRes(const runtime::Value& record, int32_t source);
    void onCanjuanSingleSkillData(const runtime::Value& record);
};

}
