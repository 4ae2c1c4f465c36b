#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class TeamDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::TeamDataManager";
    std::string className() const override { return NAME; }
    void updateMemberData(const runtime::Value& record);
    void onShowTeam(const runtime::Value& record);
    void onRearrangeTeam(const runtime::Value& record);
    void onUpdataSubTeam(const runtime::Value& record);
    void onActivityFormationSucc(int32_t succ);
};

}
