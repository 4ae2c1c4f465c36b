#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::team {

class DiscipleFostePager : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::DiscipleFostePager";
    std::string className() const override { return NAME; }
};

}
