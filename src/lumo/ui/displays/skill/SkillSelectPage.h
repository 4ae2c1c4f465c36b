#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace lumo::ui::displays::skill {

class SkillSelectPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillSelectPage";
    std::string className() const override { return NAME; }
};

}
