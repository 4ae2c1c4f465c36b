#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::qiyu::tanbao {

class TanBaoManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.tanbao::TanBaoManager";
    std::string className() const override { return NAME; }

};

}
