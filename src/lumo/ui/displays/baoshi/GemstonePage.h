#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::baoshi {

class GemstonePage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.baoshi::GemstonePage";
    std::string className() const override { return NAME; }
};

}
