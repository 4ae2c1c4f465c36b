#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class RoleDataManger : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::RoleDataManger";
    std::string className() const override { return NAME; }
    void onRoleTrain(const runtime::Value& record);
    void onUpdateRoleInfo(const runtime::Value& record);
    void onSoulRecruitRes(const runtime::Value& record);
    void onRoleTransExpRes(const runtime::Value& record);
    void onUpdateSoulInfo(const runtime::Value& record);
    void onSoulBreakThrough(const runtime::Value& record);
    void onFuseRes(const runtime::Value& record);
    // The record "Role" of the data table "Role", set by the data centre's init.
    runtime::Value roleDats;
};

}
