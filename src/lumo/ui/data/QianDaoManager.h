#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class QianDaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::QianDaoManager";
    std::string className() const override { return NAME; }
    void onQianDaoResult(const runtime::Value& record);
    void onLoginGainRes(const runtime::Value& record);
    void openNoticePopWindow(bool force = false, int32_t playerLevel = 0);
};

}
