#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::title {

class TitleInfoUI3 : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI3";
    std::string className() const override { return NAME; }
};

}
