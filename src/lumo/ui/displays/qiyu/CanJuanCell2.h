#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu {

// The activity hub's cell of one page of up to six fragment skills.
class CanJuanCell2 : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanJuanCell2";
    std::string className() const override { return NAME; }
};

}
