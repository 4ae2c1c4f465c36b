#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu {

// The activity hub's cell of the ship care.
class CanBaiCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::CanBaiCell";
    std::string className() const override { return NAME; }
};

}
