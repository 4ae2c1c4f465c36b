#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::bag {

class BagPanel : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::BagPanel";
    std::string className() const override { return NAME; }
};

}
