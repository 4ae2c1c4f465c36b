#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::title {

class TitleInfoForFamily : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoForFamily";
    std::string className() const override { return NAME; }
};

}
