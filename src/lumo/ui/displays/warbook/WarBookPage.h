#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::warbook {

class WarBookPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.warbook::WarBookPage";
    std::string className() const override { return NAME; }
};

}
