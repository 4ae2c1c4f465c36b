#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu::luoxu {

// The activity hub's cell of the world boss.
class LuoXuCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.luoxu::LuoXuCell";
    std::string className() const override { return NAME; }
};

}
