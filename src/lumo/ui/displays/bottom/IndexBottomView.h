#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::bottom {

class IndexBottomView : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bottom::IndexBottomView";
    std::string className() const override { return NAME; }
};

}
