#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::secretshop {

class LianYueDaoPage : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.secretshop::LianYueDaoPage";
    std::string className() const override { return NAME; }
};

}
