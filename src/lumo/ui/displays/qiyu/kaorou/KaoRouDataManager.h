#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::kaorou {

class KaoRouDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouDataManager";
    std::string className() const override { return NAME; }

    // The member the crew picker chose for a feast: {roleid, potentialOfTea, totalPotentialOfTea}.
    runtime::Value dianCanData = runtime::Value::null();
};

}
