#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::team {

class DiscipleBreakPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::DiscipleBreakPage";
    std::string className() const override { return NAME; }
};

}
