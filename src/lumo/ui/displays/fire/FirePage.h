#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::fire {

class FirePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fire::FirePage";
    std::string className() const override { return NAME; }
};

}
