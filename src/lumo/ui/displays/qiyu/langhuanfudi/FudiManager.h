#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::langhuanfudi {

class FudiManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.langhuanfudi::FudiManager";
    std::string className() const override { return NAME; }

};

}
