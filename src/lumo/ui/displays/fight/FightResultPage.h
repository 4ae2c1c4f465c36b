#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::fight {

class FightResultPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::FightResultPage";
    std::string className() const override { return NAME; }
};

}
