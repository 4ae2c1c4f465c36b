#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::title {

class TitleInfoUI2 : public lumo::ui::components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI2";
    std::string className() const override { return NAME; }
};

}
