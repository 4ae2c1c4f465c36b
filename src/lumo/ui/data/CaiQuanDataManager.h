#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class CaiQuanDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CaiQuanDataManager";
    std::string className() const override { return NAME; }
    void onUpdateQueryResult(const runtime::Value& record);
    void onCaiQuanResult(const runtime::Value& record);
    // Millisecond clock of the last stake played.
    int32_t lastCaiQuanTimer_ = 0;
};

}
