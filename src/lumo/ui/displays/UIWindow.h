#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays {

// The base of the full pages.
class UIWindow : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays::UIWindow";
    std::string className() const override { return NAME; }
};

}
