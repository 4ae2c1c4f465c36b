#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::xinfa {

class XinFaUpWindow : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.xinfa::XinFaUpWindow";
    std::string className() const override { return NAME; }
};

}
