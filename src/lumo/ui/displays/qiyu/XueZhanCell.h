#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::qiyu {

// The trial tower's cell of the activity hubs.
class XueZhanCell : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::XueZhanCell";
    std::string className() const override { return NAME; }
};

}
